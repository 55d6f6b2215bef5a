"use strict";
// Shows what the program pushes over the WebSocket and counts the seconds itself in between.
(function () {
  var fields = ["name", "level", "stateLine", "blinds", "ante", "nextBlinds", "nextBreak", "players",
                "averageStack", "prizeMoney"];
  var board = null;
  var receivedAt = 0;
  var setText = liveFeed.setText;

  function clockText(ms) {
    var total = Math.max(0, Math.floor(ms / 1000));
    var hours = Math.floor(total / 3600);
    var minutes = Math.floor(total / 60) % 60;
    var seconds = total % 60;
    var text = (minutes < 10 ? "0" : "") + minutes + ":" + (seconds < 10 ? "0" : "") + seconds;
    return hours > 0 ? hours + ":" + text : text;
  }

  function secondsOf(text) {
    var parts = text.split(":").map(Number);
    return parts.reduce(function (sum, part) { return sum * 60 + part; }, 0);
  }

  function render() {
    if (!board)
      return;
    var elapsed = board.counting ? Date.now() - receivedAt : 0;
    fields.forEach(function (id) { setText(id, board[id]); });
    setText("time", board.counting ? clockText(board.remainingMs - elapsed) : board.time);
    // The time to the break ends the line; it runs down with the clock.
    var breakTime = /\d+(:\d\d)+$/.exec(board.nextBreak);
    if (breakTime && board.counting) {
      var left = secondsOf(breakTime[0]) * 1000 + board.remainingMs % 1000 - elapsed;
      setText("nextBreak", board.nextBreak.slice(0, breakTime.index) + clockText(left));
    }
    var list = document.getElementById("payouts");
    var wanted = board.payouts.join("\n");
    if (list.dataset.shown !== wanted) {
      list.textContent = "";
      board.payouts.forEach(function (line) {
        var item = document.createElement("li");
        item.textContent = line;
        list.appendChild(item);
      });
      list.dataset.shown = wanted;
    }
    document.body.classList.toggle("warning", board.warning);
    document.title = board.time + " " + board.level;
  }

  setInterval(render, 250);
  liveFeed.follow("/live", function (message) {
    board = message;
    receivedAt = Date.now();
    render();
  });
})();
