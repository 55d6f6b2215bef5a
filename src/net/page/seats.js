"use strict";
// Every player's table and seat as the program pushes them, filtered by what is typed in the search box.
(function () {
  var seats = [];
  var setText = liveFeed.setText;
  var search = document.getElementById("search");
  var body = document.getElementById("seats");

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

  search.addEventListener("input", render);
  liveFeed.follow("/seats/live", function (message) {
    seats = message.seats || [];
    render();
  });
})();
