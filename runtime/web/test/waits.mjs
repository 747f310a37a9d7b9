// What the browser tests wait for, and how long before they call it a failure: far longer than
// anything takes on a loaded machine, and short enough that a fault fails its own row within
// seconds, not the whole file at the test's time limit.
export const longestWait = 10000;

// A new page of BROWSER, whose every wait fails after longestWait.
export async function newPage(browser) {
  const page = await browser.newPage();
  page.setDefaultTimeout(longestWait);
  return page;
}

// Waits until the program has taken the page's window over. A program that cannot start says
// why at once: a script that the page's policy refused, or any other error, on the console or
// thrown; that is the failure, without waiting out the time.
export async function waitForStart(page) {
  let stopListening;
  const failure = new Promise((resolve, reject) => {
    const fail = (reason) => reject(new Error(`the program did not start: ${reason}`));
    const onError = (error) => fail(error.message);
    const onConsole = (message) => {
      if (message.type() === 'error') {
        fail(message.text());
      }
    };
    page.on('pageerror', onError);
    page.on('console', onConsole);
    stopListening = () => {
      page.off('pageerror', onError);
      page.off('console', onConsole);
    };
  });
  try {
    await Promise.race([
      failure,
      page.waitForFunction(() => !document.getElementById('zantovel').hasAttribute('aria-busy')),
    ]);
  } finally {
    stopListening();
  }
}
