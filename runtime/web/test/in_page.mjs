// What the browser tests run in the page, through any engine's evaluate(): each a function
// that stands alone, with arguments that are data.

// Notes every report as it opens (window.reports, each its title and text), whoever closes
// it, counts those that closed (window.reportsClosed), and whether the page took the last key
// that went down (window.lastKeyTaken).
export function noteReports() {
  window.reports = [];
  window.reportsClosed = 0;
  // Whether the page took the last key that went down, so that the browser does nothing of its
  // own with it: a window listener hears it after the element's.
  window.lastKeyTaken = null;
  window.addEventListener('keydown', (event) => {
    window.lastKeyTaken = event.defaultPrevented;
  });
  const dialog = document.getElementById('zantovel-report');
  // Counted before the page's own handler gives the focus back, in the same dispatch.
  dialog.addEventListener('close', () => ++window.reportsClosed);
  new MutationObserver(() => {
    if (dialog.open) {
      window.reports.push({
        title: dialog.querySelector('h1').textContent,
        text: dialog.querySelector('p').textContent,
      });
    }
  }).observe(dialog, {attributes: true, attributeFilter: ['open']});
}

// The window's box and that of its element ID, as [window, element]. A hidden element has no
// box on the page; it still stands at its place.
export function placedBoxes(id) {
  const element = document.getElementById(id);
  const panel = document.getElementById('zantovel').getBoundingClientRect();
  const style = getComputedStyle(element);
  const box = element.hidden
    ? {
        left: panel.left + parseFloat(style.left),
        top: panel.top + parseFloat(style.top),
        width: parseFloat(style.width),
        height: parseFloat(style.height),
      }
    : element.getBoundingClientRect().toJSON();
  return [panel.toJSON(), box];
}
