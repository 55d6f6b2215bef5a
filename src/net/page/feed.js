"use strict";
// What the live pages share: a line's text set only when it changes, and the program's feed over a
// WebSocket, opened again ever more patiently whenever it drops.
var liveFeed = {
  setText: function (id, text) {
    var element = document.getElementById(id);
    if (element.textContent !== text)
      element.textContent = text;
  },

  // Calls `received` with each message of the socket at `path`, parsed.
  follow: function (path, received) {
    var retryMs = 1000;
    function connect() {
      var socket = new WebSocket((location.protocol === "https:" ? "wss://" : "ws://") + location.host + path);
      socket.onopen = function () {
        retryMs = 1000;
        document.body.classList.remove("offline");
        liveFeed.setText("connection", "");
      };
      socket.onmessage = function (event) {
        received(JSON.parse(event.data));
      };
      socket.onclose = function () {
        document.body.classList.add("offline");
        liveFeed.setText("connection", "Connection lost, trying again...");
        setTimeout(connect, retryMs);
        retryMs = Math.min(retryMs * 2, 10000);
      };
    }
    connect();
  }
};
