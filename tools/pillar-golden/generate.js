#!/usr/bin/env node
// Writes tests/golden/pillars_lunar_javascript.tsv: Four Pillars, start of the
// luck cycles and the first luck pillars of 400 births, as lunar-javascript
// 1.7.7 computes them. Run by hand (see README.md); the build never runs it.
'use strict';

const fs = require('fs');
const path = require('path');
const { Solar } = require('lunar-javascript');

const REPO = path.resolve(__dirname, '..', '..');
const OUT_FILE = path.join(REPO, 'tests', 'golden', 'pillars_lunar_javascript.tsv');
const JQ_FILE = path.join(REPO, 'data', 'Tgcode.dll', 'JQ.tsv');

const STEMS = '甲乙丙丁戊己庚辛壬癸';
const BRANCHES = '子丑寅卯辰巳午未申酉戌亥';
const JIE_BRANCH = {
  小寒: 1, 立春: 2, 惊蛰: 3, 清明: 4, 立夏: 5, 芒种: 6,
  小暑: 7, 立秋: 8, 白露: 9, 寒露: 10, 立冬: 11, 大雪: 0,
};
const MARGIN_MINUTES = 5; // births on a 节 day keep this far from its instant
const LUCK_COUNT = 8;

const pillarName = (i) => STEMS[((i % 10) + 10) % 10] + BRANCHES[((i % 12) + 12) % 12];
const pillarIndex = (p) => {
  const s = STEMS.indexOf(p[0]), b = BRANCHES.indexOf(p[1]);
  return (6 * s - 5 * b + 60) % 60; // the n with n mod 10 = s and n mod 12 = b
};
const pad = (n, w = 2) => String(n).padStart(w, '0');
const isoDay = (y, m, d) => `${y}-${pad(m)}-${pad(d)}`;

function check(cond, message) {
  if (!cond) throw new Error('check failed: ' + message);
}

function mulberry32(seed) {
  let a = seed >>> 0;
  return function next() {
    a = (a + 0x6D2B79F5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// Sectional-term instants of the reference table, sorted.
function readJie() {
  const lines = fs.readFileSync(JQ_FILE, 'utf8').trim().split('\n');
  check(lines[0] === 'YearA\tJQ\tSJ', 'JQ header');
  return lines.slice(1).map((l) => {
    const [year, name, instant] = l.split('\t');
    check(name in JIE_BRANCH, 'JQ name ' + name);
    return { year: Number(year), name, instant };
  }).sort((a, b) => (a.instant < b.instant ? -1 : 1));
}

function julianDay(y, m, d) { // civil date -> day number (Fliegel & Van Flandern)
  const a = Math.floor((14 - m) / 12), yy = y + 4800 - a, mm = m + 12 * a - 3;
  return d + Math.floor((153 * mm + 2) / 5) + 365 * yy + Math.floor(yy / 4) - Math.floor(yy / 100)
    + Math.floor(yy / 400) - 32045;
}

// Double-hour index as the library counts it for the start of the luck cycles:
// 00:xx 子 (0), 01-02 丑 (1), … 21-22 亥 (11), and 23:xx also 11.
const doubleHour = (h) => (h === 23 ? 11 : Math.floor((h + 1) / 2));

// Our own reading of the rules, from JQ.tsv, to cross-check the library.
function expected(jie, b) {
  const moment = `${isoDay(b.y, b.m, b.d)} ${pad(b.h)}:${pad(b.mi)}:00`;
  let i = 0;
  while (i + 1 < jie.length && jie[i + 1].instant <= moment) i++;
  const prev = jie[i], next = jie[i + 1];
  check(prev.instant <= moment && moment < next.instant, 'birth inside JQ range');
  // Year by 立春's instant, month by the last 节 instant.
  let lichunYear = Number(moment.slice(0, 4));
  const lichun = jie.find((j) => j.name === '立春' && j.year === lichunYear);
  if (moment < lichun.instant) lichunYear--;
  const yearIdx = (lichunYear - 4 + 600) % 60;
  const mb = JIE_BRANCH[prev.name];
  const firstMonthStem = (((yearIdx % 10) % 5) * 2 + 2) % 10; // 寅 month stem, 五虎遁
  const monthStem = (firstMonthStem + (mb - 2 + 12) % 12) % 10;
  const monthIdx = pillarIndex(STEMS[monthStem] + BRANCHES[mb]);
  // Day of the calendar date (kept at 23:xx); hour stem from the next day's stem at 23:xx.
  const dayIdx = (julianDay(b.y, b.m, b.d) + 49) % 60;
  const hb = Math.floor((b.h + 1) / 2) % 12;
  const stemDay = b.h === 23 ? (dayIdx + 1) % 10 : dayIdx % 10;
  const hourIdx = pillarIndex(STEMS[((stemDay % 5) * 2 + hb) % 10] + BRANCHES[hb]);
  // Direction and start: three days one year, one day four months, one double hour ten days.
  const yang = yearIdx % 2 === 0;
  const forward = yang === b.male;
  const [from, to] = forward ? [moment, next.instant] : [prev.instant, moment];
  const dateOf = (t) => t.slice(0, 10).split('-').map(Number);
  let dayDiff = julianDay(...dateOf(to)) - julianDay(...dateOf(from));
  let hourDiff = doubleHour(Number(to.slice(11, 13))) - doubleHour(Number(from.slice(11, 13)));
  if (hourDiff < 0) { hourDiff += 12; dayDiff--; }
  const extraMonths = Math.floor(hourDiff * 10 / 30);
  const months = dayDiff * 4 + extraMonths;
  const luck = [];
  for (let k = 1; k <= LUCK_COUNT; k++) luck.push(pillarName(monthIdx + (forward ? k : -k)));
  return {
    year: pillarName(yearIdx), month: pillarName(monthIdx), day: pillarName(dayIdx), hour: pillarName(hourIdx),
    startYears: Math.floor(months / 12), startMonths: months % 12, startDays: hourDiff * 10 - extraMonths * 30,
    luck: luck.join(' '),
  };
}

function fromLibrary(b) {
  const lunar = Solar.fromYmdHms(b.y, b.m, b.d, b.h, b.mi, 0).getLunar();
  const ec = lunar.getEightChar();
  ec.setSect(2);
  const yun = ec.getYun(b.male ? 1 : 0, 1);
  const daYun = yun.getDaYun(LUCK_COUNT + 1);
  check(daYun[0].getGanZhi() === '', 'luck list starts with the years before the first cycle');
  return {
    year: ec.getYear(), month: ec.getMonth(), day: ec.getDay(), hour: ec.getTime(),
    startYears: yun.getStartYear(), startMonths: yun.getStartMonth(), startDays: yun.getStartDay(),
    luck: daYun.slice(1).map((d) => d.getGanZhi()).join(' '),
  };
}

const FIELDS = ['year', 'month', 'day', 'hour', 'startYears', 'startMonths', 'startDays', 'luck'];
const sameAnswer = (a, b) => FIELDS.every((f) => a[f] === b[f]);

function main() {
  const jie = readJie();
  const random = mulberry32(19840305);
  const births = [];
  const taken = new Set();
  let rejected = 0;
  const keyOf = (b) => `${isoDay(b.y, b.m, b.d)} ${pad(b.h)}:${pad(b.mi)}`;
  const minutesFromJie = (b) => { // distance to a 节 instant on the birth day (library and JQ), or Infinity
    const day = isoDay(b.y, b.m, b.d);
    const lunar = Solar.fromYmd(b.y, b.m, b.d).getLunar();
    const times = jie.filter((j) => j.instant.startsWith(day)).map((j) => j.instant);
    if (lunar.getJie()) {
      for (const s of Object.values(lunar.getJieQiTable())) if (s.toYmd() === day) times.push(s.toYmdHms());
    }
    const t = b.h * 60 + b.mi;
    return Math.min(Infinity, ...times.map((x) => Math.abs(Number(x.slice(11, 13)) * 60 + Number(x.slice(14, 16))
      + Number(x.slice(17, 19)) / 60 - t)));
  };
  // A birth is kept when it is new and the library agrees with our reading of
  // the rules on JQ.tsv (so that a few seconds between the two tables' term
  // instants cannot change an answer); `fixed` births are kept regardless.
  const add = (b, group, fixed) => {
    if (taken.has(keyOf(b))) return false;
    const lib = fromLibrary(b);
    if (!fixed && (!sameAnswer(lib, expected(jie, b)) || minutesFromJie(b) < MARGIN_MINUTES)) {
      rejected++;
      check(rejected < 200, 'the library keeps disagreeing with JQ.tsv (last: ' + keyOf(b) + ')');
      return false;
    }
    taken.add(keyOf(b));
    if (fixed && !sameAnswer(lib, expected(jie, b))) console.log('note: JQ.tsv reading differs for ' + keyOf(b));
    births.push({ ...b, group, lib });
    return true;
  };
  const dateFromJd = (jd) => { // jd: day number, read at noon of that day
    const s = Solar.fromJulianDay(jd);
    return [s.getYear(), s.getMonth(), s.getDay()];
  };
  const sex = () => random() < 0.5;

  // Fixed births (the checks of the README).
  add({ y: 1984, m: 3, d: 5, h: 20, mi: 0, male: true }, 'jie', true);
  add({ y: 2021, m: 2, d: 3, h: 23, mi: 0, male: false }, 'late', true);
  add({ y: 2000, m: 1, d: 1, h: 23, mi: 0, male: false }, 'late', true);

  // 节 days 1901-2099: one term drawn from each of 99 equal slices of the
  // list; even slices born before the instant, odd slices after it.
  const terms = jie.filter((j) => j.year >= 1901 && j.year <= 2099);
  for (let i = 0; births.filter((b) => b.group === 'jie').length < 100; i++) {
    const slice = i % 99;
    const lo = Math.floor(slice * terms.length / 99), hi = Math.floor((slice + 1) * terms.length / 99);
    const term = terms[lo + Math.floor(random() * (hi - lo))];
    const [y, m, d] = term.instant.slice(0, 10).split('-').map(Number);
    const at = Number(term.instant.slice(11, 13)) * 60 + Number(term.instant.slice(14, 16));
    const before = (i % 2 === 0 && at >= 30) || at > 24 * 60 - 30;
    const minute = before ? Math.floor(random() * (at - MARGIN_MINUTES))
      : at + MARGIN_MINUTES + 1 + Math.floor(random() * (24 * 60 - at - MARGIN_MINUTES - 1));
    add({ y, m, d, h: Math.floor(minute / 60), mi: minute % 60, male: sex() }, 'jie', false);
  }

  const firstJd = julianDay(1901, 2, 20), span = julianDay(2099, 12, 31) - firstJd + 1;
  while (births.filter((b) => b.group === 'late').length < 40) {
    const [y, m, d] = dateFromJd(firstJd + Math.floor(random() * span));
    add({ y, m, d, h: 23, mi: Math.floor(random() * 60), male: sex() }, 'late', false);
  }
  while (births.filter((b) => b.group === 'random').length < 260) {
    const [y, m, d] = dateFromJd(firstJd + Math.floor(random() * span));
    const minute = Math.floor(random() * 24 * 60);
    add({ y, m, d, h: Math.floor(minute / 60), mi: minute % 60, male: sex() }, 'random', false);
  }

  births.sort((a, b) => (keyOf(a) < keyOf(b) ? -1 : keyOf(a) > keyOf(b) ? 1 : 0));
  const header = ['date', 'time', 'sex', 'year', 'month', 'day', 'hour',
    'start_years', 'start_months', 'start_days', 'luck'];
  const rows = births.map((b) => [isoDay(b.y, b.m, b.d), `${pad(b.h)}:${pad(b.mi)}`, b.male ? '男' : '女',
    b.lib.year, b.lib.month, b.lib.day, b.lib.hour, b.lib.startYears, b.lib.startMonths, b.lib.startDays, b.lib.luck]);
  const text = [header, ...rows].map((r) => r.join('\t')).join('\n') + '\n';
  fs.mkdirSync(path.dirname(OUT_FILE), { recursive: true });
  fs.writeFileSync(OUT_FILE, text);

  // Summary and the fixed checks.
  const find = (date, time) => rows.find((r) => r[0] === date && r[1] === time);
  const show = (r) => r.slice(0, 11).join(' ');
  console.log(`births ${rows.length} (jie ${births.filter((b) => b.group === 'jie').length}, `
    + `23:xx ${births.filter((b) => b.group === 'late').length}, random ${births.filter((b) => b.group === 'random').length}); `
    + `drawn and dropped ${rejected}; ${Buffer.byteLength(text)} bytes`);
  const jieRows = births.filter((b) => b.group === 'jie');
  const beforeCount = jieRows.filter((b) => {
    const day = isoDay(b.y, b.m, b.d);
    const term = jie.find((j) => j.instant.startsWith(day));
    return `${day} ${pad(b.h)}:${pad(b.mi)}:00` < term.instant;
  }).length;
  console.log(`jie-day births: ${beforeCount} before the instant, ${jieRows.length - beforeCount} after`);
  for (const [date, time, want] of [
    ['1984-03-05', '20:00', { 4: '丁卯' }],
    ['2021-02-03', '23:00', { 3: '辛丑', 4: '庚寅', 6: '壬子' }],
    ['2000-01-01', '23:00', { 5: '戊午', 6: '甲子' }],
  ]) {
    const r = find(date, time);
    const ok = Object.entries(want).every(([i, v]) => r[i] === v);
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${show(r)}`);
    check(ok, 'fixed birth ' + date + ' ' + time);
  }
}

main();
