// Runs as the page's script starts, before the program does: the window is already on the
// page, and a press on it now is noted, for the program to take when it has started.
var zantovelEarlyPresses = (function () {
  var panel = document.getElementById('zantovel');
  var pressed = [];
  var note = function (event) {
    if (event.target.parentElement === panel) {
      pressed.push(event.target.id);
    }
  };
  panel.addEventListener('click', note);
  return {
    // No more noting: the presses so far, in order.
    stop: function () {
      panel.removeEventListener('click', note);
      return pressed.splice(0);
    },
  };
})();
