// The page's side of the web platform: it takes over the window's elements that the page
// loaded with and hands their events to the C++ side, as the browser names them. What a key,
// a click or the focus means is the form session's. It decides only what the browser would
// otherwise decide its own way: that a press on the window where no control takes the focus
// (a label, the window itself) leaves the focus where it is, as a desktop window does, where
// the browser would take it off every control. (The fit to a narrow viewport is the page's
// from its start: page_start.js.)
mergeInto(LibraryManager.library, {
  // Calls an exported function of the program; its strings live on the stack for the call
  // alone.
  $zantovelCall: function (name, args) {
    var stack = stackSave();
    try {
      return Module[name].apply(
        null,
        args.map(function (arg) {
          return typeof arg === 'string' ? allocateUTF8OnStack(arg) : arg;
        })
      );
    } finally {
      stackRestore(stack);
    }
  },

  zantovel_page_has: function (id) {
    var element = document.getElementById(UTF8ToString(id));
    return element && element.parentElement === document.getElementById('zantovel') ? 1 : 0;
  },

  zantovel_page_listen__deps: ['$zantovelCall', '$zantovelPrintDisclosures', '$zantovelPrintAlone'],
  zantovel_page_listen: function (form) {
    zantovelPrintDisclosures();
    zantovelPrintAlone();
    var panel = document.getElementById('zantovel');
    var idOf = function (element) {
      return element && element.parentElement === panel ? element.id : '';
    };
    var call = zantovelCall;
    panel.addEventListener('mousedown', function (event) {
      if (event.target === panel || event.target.tagName === 'LABEL') {
        event.preventDefault();
      }
    });
    Array.prototype.forEach.call(panel.children, function (element) {
      element.addEventListener('keydown', function (event) {
        var modifiers =
          (event.shiftKey ? 1 : 0) |
          (event.ctrlKey ? 2 : 0) |
          (event.altKey ? 4 : 0) |
          (event.metaKey ? 8 : 0);
        if (
          call('_zantovel_web_key', [
            form,
            element.id,
            event.key,
            event.code,
            modifiers,
            event.repeat ? 1 : 0,
          ])
        ) {
          event.preventDefault();
        }
      });
      element.addEventListener('click', function () {
        call('_zantovel_web_pressed', [form, element.id]);
      });
      // Typed, pasted, cut or dropped: the user's edits, which no handler hears of.
      element.addEventListener('input', function () {
        call('_zantovel_web_edited', [form, element.id]);
      });
    });
    // What stands beside the window: its inputs, whatever it has made of them since.
    var companion = document.getElementById('zantovel-companion');
    if (companion) {
      companion.addEventListener('input', function (event) {
        call('_zantovel_web_companion_input', [form, event.target.id, event.target.value]);
      });
      // A form sent: each of its fields as it is now, then the button that sent it. Nothing
      // leaves the page.
      companion.addEventListener('submit', function (event) {
        event.preventDefault();
        var sent = event.target;
        Array.prototype.forEach.call(sent.elements, function (field) {
          if (field.id && field.tagName !== 'BUTTON') {
            call('_zantovel_web_companion_input', [form, field.id, field.value]);
          }
        });
        var button = event.submitter;
        call('_zantovel_web_companion_input', [
          form,
          button && button.name ? button.name : sent.id,
          button ? button.value : '',
        ]);
      });
      // A button that sends no form: by its name and value, as a form's button is.
      companion.addEventListener('click', function (event) {
        var button = event.target.closest('button[type="button"]');
        if (button && button.hasAttribute('data-print')) {
          window.print();
        } else if (button && button.name) {
          call('_zantovel_web_companion_input', [form, button.name, button.value]);
        }
      });
    }
    ['blur', 'focus'].forEach(function (type) {
      window.addEventListener(type, function (event) {
        if (event.target === window) {
          var focused = document.activeElement;
          call('_zantovel_web_activation', [
            form,
            type === 'focus' ? 1 : 0,
            idOf(focused),
            focused && focused !== document.body && idOf(focused) === '' ? 1 : 0,
          ]);
        }
      });
    });
  },

  zantovel_page_started__deps: ['$zantovelCall'],
  zantovel_page_started: function (form) {
    zantovelEarlyPresses.stop().forEach(function (id) {
      zantovelCall('_zantovel_web_pressed', [form, id]);
    });
  },

  zantovel_page_show: function () {
    document.getElementById('zantovel').removeAttribute('aria-busy');
  },

  zantovel_page_text: function (id) {
    return allocateUTF8(document.getElementById(UTF8ToString(id)).value);
  },

  zantovel_page_set_text: function (id, text) {
    document.getElementById(UTF8ToString(id)).value = UTF8ToString(text);
  },

  // The contents that wait for the page's next frame, by their elements' ids.
  $zantovelLaterFills: {},

  // The disclosures that the page opened to print, while it prints: what they hold is on paper
  // too. None while it does not print.
  $zantovelPrinted: {opened: null},

  // New contents for an element: its disclosures left open where they were, by their summaries,
  // and open while the page prints.
  $zantovelSetHtml__deps: ['$zantovelPrinted'],
  $zantovelSetHtml: function (element, html) {
    var open = {};
    element.querySelectorAll('details[open] > summary').forEach(function (summary) {
      open[summary.textContent] = true;
    });
    element.innerHTML = html;
    element.querySelectorAll('details > summary').forEach(function (summary) {
      var details = summary.parentElement;
      if (open[summary.textContent]) {
        details.open = true;
      } else if (zantovelPrinted.opened) {
        details.open = true;
        zantovelPrinted.opened.push(details);
      }
    });
  },

  zantovel_page_set_html__deps: ['$zantovelLaterFills', '$zantovelSetHtml'],
  zantovel_page_set_html: function (id, html) {
    var element = document.getElementById(UTF8ToString(id));
    if (element.id in zantovelLaterFills) {
      delete zantovelLaterFills[element.id];
      element.removeAttribute('aria-busy');
    }
    zantovelSetHtml(element, UTF8ToString(html));
  },

  // Printed, every disclosure open, whatever fills are still waiting for a frame filled first;
  // after, those it opened closed again.
  $zantovelPrintDisclosures__deps: ['$zantovelLaterFills', '$zantovelPrinted', '$zantovelSetHtml'],
  $zantovelPrintDisclosures: function () {
    window.addEventListener('beforeprint', function () {
      zantovelPrinted.opened = [];
      Object.keys(zantovelLaterFills).forEach(function (id) {
        var element = document.getElementById(id);
        var html = zantovelLaterFills[id];
        delete zantovelLaterFills[id];
        zantovelSetHtml(element, html);
        element.removeAttribute('aria-busy');
      });
      document.querySelectorAll('details:not([open])').forEach(function (details) {
        details.open = true;
        zantovelPrinted.opened.push(details);
      });
    });
    window.addEventListener('afterprint', function () {
      (zantovelPrinted.opened || []).forEach(function (details) {
        details.open = false;
      });
      zantovelPrinted.opened = null;
    });
  },

  // Where the address names a part of the page that holds something to print alone, and that
  // is filled, only it prints: whatever stands beside it on the way up to the body is left out
  // while the page prints.
  $zantovelPrintAlone: function () {
    var left = [];
    window.addEventListener('beforeprint', function () {
      var target = location.hash.length > 1 && document.getElementById(location.hash.slice(1));
      var alone = target && target.querySelector('[data-prints-alone]');
      if (!alone || !alone.firstElementChild) {
        return;
      }
      document.documentElement.classList.add('zantovel-printing-alone');
      for (var element = alone; element !== document.body; element = element.parentElement) {
        Array.prototype.forEach.call(element.parentElement.children, function (sibling) {
          if (sibling !== element) {
            sibling.classList.add('zantovel-not-printed');
            left.push(sibling);
          }
        });
      }
    });
    window.addEventListener('afterprint', function () {
      document.documentElement.classList.remove('zantovel-printing-alone');
      left.forEach(function (element) {
        element.classList.remove('zantovel-not-printed');
      });
      left = [];
    });
  },

  // An element's newest contents, once the page has shown its next frame, or before it prints
  // if that comes first; busy until then. A hidden page shows no frames: a timer fills it there.
  zantovel_page_set_html_after_frame__deps: ['$zantovelLaterFills', '$zantovelSetHtml'],
  zantovel_page_set_html_after_frame: function (id, html) {
    var element = document.getElementById(UTF8ToString(id));
    var waiting = element.id in zantovelLaterFills;
    zantovelLaterFills[element.id] = UTF8ToString(html);
    if (waiting) {
      return;
    }
    element.setAttribute('aria-busy', 'true');
    var fill = function () {
      clearTimeout(timer);
      window.removeEventListener('beforeprint', fill);
      if (element.id in zantovelLaterFills) {
        zantovelSetHtml(element, zantovelLaterFills[element.id]);
        delete zantovelLaterFills[element.id];
        element.removeAttribute('aria-busy');
      }
    };
    var timer = setTimeout(fill, 100);
    window.addEventListener('beforeprint', fill);
    requestAnimationFrame(function () {
      setTimeout(fill);
    });
  },

  zantovel_page_set_max_length: function (id, characters) {
    document.getElementById(UTF8ToString(id)).maxLength = characters;
  },

  zantovel_page_can_focus: function (id) {
    var element = document.getElementById(UTF8ToString(id));
    return element && !element.hidden && !element.disabled ? 1 : 0;
  },

  zantovel_page_focus: function (id, selectText) {
    var element = document.getElementById(UTF8ToString(id));
    element.focus();
    if (selectText) {
      element.select();
    }
  },

  // A modal dialog of the page; the focus goes to its button and, when it closes, back to
  // where it was.
  zantovel_page_report: function (title, text, ok) {
    var dialog = document.getElementById('zantovel-report');
    var returnTo = document.activeElement;
    dialog.querySelector('h1').textContent = UTF8ToString(title);
    dialog.querySelector('p').textContent = UTF8ToString(text);
    var button = dialog.querySelector('button');
    button.textContent = UTF8ToString(ok);
    button.onclick = function () {
      dialog.close();
    };
    dialog.addEventListener(
      'close',
      function () {
        if (returnTo && returnTo.focus) {
          returnTo.focus();
        }
      },
      {once: true}
    );
    dialog.showModal();
    button.focus();
  },
});
