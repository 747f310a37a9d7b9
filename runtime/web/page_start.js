// Runs as the page's script starts, before the program does and before the page is first laid
// out: the window is already on the page. A viewport narrower than the window shows all of it,
// smaller, from the first frame on (a phone's browser would otherwise shrink the whole page to
// the wider window, and keep it so); and a press on the window now is noted, for the program
// to take when it has started: the page's one global, which the program's script reads.
var zantovelEarlyPresses = (function () {
  var panel = document.getElementById('zantovel');
  // The width that the page's style gives the window, read from its property, and the
  // viewport compared with it by a media query: a box's width, or the viewport's, would lay the
  // page out before its first frame, which lays it out again.
  var width = parseFloat(
    getComputedStyle(document.documentElement).getPropertyValue('--zantovel-window-width')
  );
  var narrow = window.matchMedia('not all and (min-width: ' + width + 'px)');
  var fit = function (shown) {
    var zoom = shown < width ? String(shown / width) : '';
    if (panel.style.zoom !== zoom) {
      panel.style.zoom = zoom;
    }
  };
  fit(narrow.matches ? window.innerWidth : width);
  // Once laid out, and whenever the page's width changes: the width that it shows, beside a
  // scrollbar that takes room of its own (as a desktop's Firefox draws it), which the viewport
  // counts in. The observer hears of it before the frame is painted.
  new ResizeObserver(function () {
    fit(document.documentElement.clientWidth);
  }).observe(document.documentElement);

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
