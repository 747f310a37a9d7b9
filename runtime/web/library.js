// The page's side of the web platform: it makes the window's elements as the C++ side asks and
// hands their events back to it, as the browser names them. What a key, a click or the focus
// means is the form session's. It decides only what the browser would otherwise decide its own
// way: that a viewport narrower than the window shows all of it, smaller (only the page sees
// the viewport change); that a text area shows its start; and that a press on the window where
// no control takes the focus (a label, the window itself) leaves the focus where it is, as a
// desktop window does, where the browser would take it off every control.
mergeInto(LibraryManager.library, {
  zantovel_page_window: function (caption, language, background, fontFamily, fontPixels) {
    document.title = UTF8ToString(caption);
    document.getElementById('zantovel-caption').textContent = document.title;
    document.documentElement.lang = UTF8ToString(language);
    var panel = document.getElementById('zantovel');
    panel.style.backgroundColor = UTF8ToString(background);
    [panel, document.getElementById('zantovel-report')].forEach(function (element) {
      element.style.fontFamily = UTF8ToString(fontFamily);
      element.style.fontSize = fontPixels + 'px';
    });
  },

  zantovel_page_size: function (width, height) {
    var panel = document.getElementById('zantovel');
    panel.style.width = width + 'px';
    panel.style.height = height + 'px';
    var fit = function () {
      var scale = Math.min(1, window.innerWidth / width); // read without a layout
      panel.style.zoom = scale < 1 ? String(scale) : '';
    };
    window.onresize = fit;
    fit();
  },

  zantovel_page_control: function (
    kind,
    id,
    text,
    forId,
    name,
    background,
    centred,
    readOnly,
    visible,
    scrollBar
  ) {
    kind = UTF8ToString(kind);
    var element = document.createElement(kind === 'input' ? 'input' : kind);
    element.id = UTF8ToString(id);
    element.className = kind;
    if (kind === 'input') {
      element.type = 'text';
      element.value = UTF8ToString(text);
      element.autocomplete = 'off';
      element.spellcheck = false;
    } else if (kind === 'textarea') {
      element.value = UTF8ToString(text);
      // The caret, and with it the view, at the start.
      element.setSelectionRange(0, 0);
      element.spellcheck = false;
      element.style.overflowY = scrollBar ? 'scroll' : 'hidden';
    } else {
      element.textContent = UTF8ToString(text);
    }
    if (kind === 'button') {
      element.type = 'button';
    }
    var target = UTF8ToString(forId);
    if (kind === 'label' && target) {
      element.htmlFor = target;
    }
    var accessibleName = UTF8ToString(name);
    if (accessibleName && kind !== 'label' && !target) {
      element.setAttribute('aria-label', accessibleName);
    }
    var colour = UTF8ToString(background);
    if (colour) {
      element.style.backgroundColor = colour;
    }
    if (centred) {
      element.style.textAlign = 'center';
    }
    if (readOnly) {
      element.readOnly = true;
    }
    if (!visible) {
      element.hidden = true;
      element.tabIndex = -1;
    }
    document.getElementById('zantovel').appendChild(element);
  },

  zantovel_page_place: function (id, left, top, width, height) {
    var style = document.getElementById(UTF8ToString(id)).style;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width + 'px';
    style.height = height + 'px';
  },

  zantovel_page_listen: function (form) {
    var panel = document.getElementById('zantovel');
    var idOf = function (element) {
      return element && element.parentElement === panel ? element.id : '';
    };
    // The strings live on the stack for the call alone.
    var call = function (name, args) {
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
    };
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
    });
    ['blur', 'focus'].forEach(function (type) {
      window.addEventListener(type, function (event) {
        if (event.target === window) {
          call('_zantovel_web_activation', [
            form,
            type === 'focus' ? 1 : 0,
            idOf(document.activeElement),
          ]);
        }
      });
    });
  },

  zantovel_page_show: function () {
    document.getElementById('zantovel').hidden = false;
  },

  zantovel_page_text: function (id) {
    return allocateUTF8(document.getElementById(UTF8ToString(id)).value);
  },

  zantovel_page_set_text: function (id, text) {
    document.getElementById(UTF8ToString(id)).value = UTF8ToString(text);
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
