// Served from a web server, the page has a worker that keeps its files for use offline and
// brings a new build at the next visit after it has seen one (service-worker.js). The browser
// looks for a new worker at each visit, past its HTTP cache.
if ('serviceWorker' in navigator) {
  window.addEventListener('load', function () {
    navigator.serviceWorker
      .register('service-worker.js', {updateViaCache: 'none'})
      .catch(function (error) {
        console.warn('the page cannot be kept for use offline: ' + error.message);
      });
  });
}
