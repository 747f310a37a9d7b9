// Random keys, pastes and clicks over the whole window, as the desktop windows' monkey test
// plays them, in any engine through a driver of its own keys and pointer, checking after every
// step what must always hold. The area that a press must show comes from the program's own
// area sum (ZANTOVEL_AREA_SUM prints it for each radius given), asked once at the end for every
// radius met. ZANTOVEL_MONKEY_SEED replays a run, ZANTOVEL_MONKEY_STEPS makes it longer.
// A driver: value(id), reports() (every report so far, each its title and text), type(character),
// press(key, modifier), paste(text, selectingFirst) (selecting the radius box's text first),
// click(id, x, y) (a control's box, or the window's with no id, at fractions of its width and
// height), closeReports(), errors() (every error that the page has met so far).
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';

// xorshift32, as the desktop windows' monkey draws its numbers.
function randomFrom(seed) {
  let state = seed >>> 0 || 1;
  return (bound) => {
    state ^= state << 13;
    state >>>= 0;
    state ^= state >>> 17;
    state ^= state << 5;
    state >>>= 0;
    return state % bound;
  };
}

// ROWS are the shared rows (their monkey, every control and the presses), STEPS the run's length
// unless ZANTOVEL_MONKEY_STEPS gives another; LABEL names the engine in a failure. The run must
// meet at least one press that changes the area and one overflow.
export async function playMonkey({rows, driver, steps: usualSteps, label}) {
  const seed = Number(process.env.ZANTOVEL_MONKEY_SEED ?? rows.monkey.seed);
  const steps = Number(process.env.ZANTOVEL_MONKEY_STEPS ?? usualSteps);
  console.log(`${label}monkey: seed ${seed}, ${steps} steps`);
  const {typed, pasteTexts, keys} = rows.monkey;
  const stepKinds = rows.monkey.steps.flatMap(([kind, weight]) => Array(weight).fill(kind));
  const below = randomFrom(seed);
  const fraction = () => below(10000) / 10000;
  const record = [];
  for (let step = 0; step < steps; ++step) {
    const before = {
      radius: await driver.value('Text2-0'),
      area: await driver.value('Text2-1'),
      reports: (await driver.reports()).length,
    };
    switch (stepKinds[below(stepKinds.length)]) {
      case 'type':
        await driver.type(typed[below(typed.length)]);
        break;
      case 'key': {
        const [key, modifier] = keys[below(keys.length)];
        await driver.press(key, modifier);
        break;
      }
      case 'paste': {
        const selectingFirst = below(2) === 0;
        await driver.paste(pasteTexts[below(pasteTexts.length)], selectingFirst);
        break;
      }
      case 'clickControl': {
        const id = rows.everyControl[below(rows.everyControl.length)];
        const x = fraction();
        await driver.click(id, x, fraction());
        break;
      }
      case 'clickWindow': {
        const x = fraction();
        await driver.click(null, x, fraction());
        break;
      }
      case 'calculate':
        await driver.click('Command1-0', 0.5, 0.5);
        break;
      default:
        throw new Error('a step of no known kind');
    }
    await driver.closeReports();
    const after = {
      radius: await driver.value('Text2-0'),
      area: await driver.value('Text2-1'),
      reports: (await driver.reports()).slice(before.reports),
    };
    assert.ok(
      [...after.radius].length <= 4,
      `${label}step ${step}: the radius box holds ${after.radius}`
    );
    assert.deepEqual(await driver.errors(), [], `${label}step ${step}`);
    record.push({step, before, after});
  }

  const radii = [...new Set(record.map((r) => r.after.radius))];
  const areas = execFileSync(process.execPath, [process.env.ZANTOVEL_AREA_SUM, ...radii], {
    encoding: 'utf8',
  }).split('\n');
  const areaFor = new Map(radii.map((radius, i) => [radius, areas[i]]));
  let calculations = 0;
  let overflows = 0;
  for (const {step, before, after} of record) {
    const expected = areaFor.get(after.radius);
    for (const report of after.reports) {
      assert.equal(
        report.text,
        rows.presses.find((r) => r.messages.length).messages[0],
        `${label}step ${step}: a report that is no overflow`
      );
      assert.equal(expected, 'overflow', `${label}step ${step}: a report for ${after.radius}`);
      assert.equal(
        after.area,
        before.area,
        `${label}step ${step}: the overflow changed the area box`
      );
      ++overflows;
    }
    if (after.area !== before.area) {
      const cleared = after.area === '' && after.radius === '';
      assert.ok(
        cleared || after.area === expected,
        `${label}step ${step}: the area box shows ${after.area} for ${after.radius}`
      );
      calculations += cleared ? 0 : 1;
    }
  }
  console.log(
    `${label}monkey: ${steps} steps, ${calculations} calculations that changed the area, ` +
      `${overflows} overflows reported`
  );
  assert.ok(
    calculations > 0 && overflows > 0,
    `${label}${steps} steps met no calculation or no overflow`
  );
}
