// Runs as the page's script starts, before the program does and before the page is first laid
// out: the window is already on the page. A viewport narrower than the window shows all of it,
// smaller, from the first frame on (a phone's browser would otherwise shrink the whole page to
// the wider window, and keep it so); and a press on the window now is noted, for the program
// to take when it has started.
var zantovelEarlyPresses = (function () {
  var panel = document.getElementById('zantovel');
  // The width that the page's style gives the window; reading it lays nothing out.
  var width = parseFloat(getComputedStyle(panel).width);
  var fit = function () {
    var scale = Math.min(1, window.innerWidth / width);
    panel.style.zoom = scale < 1 ? String(scale) : '';
  };
  window.addEventListener('resize', fit);
  fit();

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
