"use strict";
// Every player's table and seat as the program pushes them, filtered by what is typed in the search box.
(function () {
  var seats = [];
  var retryMs = 1000;
  var search = document.getElementById("search");
  var body = document.getElementById("seats");

  function setText(id, text) {
    var element = document.getElementById(id);
    if (element.textContent !== text)
      element.textContent = text;
  }

  function render() {
    var wanted = search.value.trim().toLowerCase();
    var rows = document.createDocumentFragment();
    var shown = 0;
    seats.forEach(function (player) {
      if (wanted && player.nickname.toLowerCase().indexOf(wanted) < 0)
        return;
      var row = document.createElement("tr");
      [player.nickname, player.table, player.seat].forEach(function (value) {
        var cell = document.createElement("td");
        cell.textContent = String(value);
        row.appendChild(cell);
      });
      rows.appendChild(row);
      ++shown;
    });
    body.textContent = "";
    body.appendChild(rows);
    setText("empty", shown > 0 ? "" : seats.length > 0 ? "Nobody of that name is seated." : "No seats drawn yet.");
  }

  function connect() {
    var socket = new WebSocket((location.protocol === "https:" ? "wss://" : "ws://") + location.host + "/seats/live");
    socket.onopen = function () {
      retryMs = 1000;
      document.body.classList.remove("offline");
      setText("connection", "");
    };
    socket.onmessage = function (event) {
      seats = JSON.parse(event.data).seats || [];
      render();
    };
    socket.onclose = function () {
      document.body.classList.add("offline");
      setText("connection", "Connection lost, trying again...");
      setTimeout(connect, retryMs);
      retryMs = Math.min(retryMs * 2, 10000);
    };
  }

  search.addEventListener("input", render);
  connect();
})();
