#!/usr/bin/env node
// Extracts the almanac rule tables carried by lunar-javascript 1.7.7 into
// compact TSV files under data/almanac/, plus a golden file of whole almanac
// rows for selected days. Run by hand (see README.md); the build never runs it.
'use strict';

const fs = require('fs');
const path = require('path');
const { Solar, LunarMonth, LunarUtil } = require('lunar-javascript');

const REPO = path.resolve(__dirname, '..', '..');
const OUT_DIR = path.join(REPO, 'data', 'almanac');
const JQ_FILE = path.join(REPO, 'data', 'Tgcode.dll', 'JQ.tsv');

const STEMS = '甲乙丙丁戊己庚辛壬癸';
const BRANCHES = '子丑寅卯辰巳午未申酉戌亥';
const ANIMALS = '鼠牛虎兔龙蛇马羊猴鸡狗猪';
const OFFICERS = ['建', '除', '满', '平', '定', '执', '破', '危', '成', '收', '开', '闭'];
const LUNAR_MONTHS = ['正', '二', '三', '四', '五', '六', '七', '八', '九', '十', '冬', '腊'];
const WEEKDAYS = '日一二三四五六';
// 煞 direction by day branch: 申子辰 南, 寅午戌 北, 亥卯未 西, 巳酉丑 东.
const SHA_BY_BRANCH = '南东北西南东北西南东北西';
// Sectional terms and the month branch that starts on their day.
const JIE_BRANCH = {
  小寒: '丑', 立春: '寅', 惊蛰: '卯', 清明: '辰', 立夏: '巳', 芒种: '午',
  小暑: '未', 立秋: '申', 白露: '酉', 寒露: '戌', 立冬: '亥', 大雪: '子',
};
// The four lunar months where the program's calendar table and astronomy
// (and so this library) disagree; golden rows avoid them.
const CALENDAR_DISAGREEMENTS = [
  ['1906-04-23', '1906-05-22'], ['1914-11-17', '1914-12-16'],
  ['2089-09-04', '2089-10-03'], ['2097-08-07', '2097-09-05'],
];

const pillarName = (i) => STEMS[i % 10] + BRANCHES[i % 12];
const NONE = '无';

function check(cond, message) {
  if (!cond) throw new Error('check failed: ' + message);
}

function codes(hex) {
  check(hex.length % 2 === 0, 'odd hex run ' + hex);
  const out = [];
  for (let i = 0; i < hex.length; i += 2) out.push(parseInt(hex.substr(i, 2), 16));
  return out;
}

// --- 宜/忌: entries "DD=MM..:YY..,JJ.." back to back (DD day pillar, MM month
// pillars, YY/JJ activity codes, all two hex digits). The first entry of the
// day pillar that names the month pillar holds the lists.
function parseYiJi(text) {
  const re = /([0-9A-F]{2})=([0-9A-F]*):([0-9A-F]*),([0-9A-F]*?)(?=[0-9A-F]{2}=|$)/gy;
  const entries = [];
  let m;
  while (re.lastIndex < text.length && (m = re.exec(text)) !== null) {
    entries.push({ day: parseInt(m[1], 16), months: codes(m[2]), yi: codes(m[3]), ji: codes(m[4]) });
  }
  check(re.lastIndex === text.length, 'DAY_YI_JI parsed to its end');
  return entries;
}

// --- 神煞: one string per month branch (寅 first), ";DDcodes" per day pillar.
function parseShenSha(text) {
  const byDay = new Map();
  for (const part of text.split(';')) {
    if (part === '') continue;
    const all = codes(part);
    check(!byDay.has(all[0]), 'day pillar listed once per month');
    byDay.set(all[0], all.slice(1));
  }
  return byDay;
}

function readJieDays() {
  const lines = fs.readFileSync(JQ_FILE, 'utf8').trim().split('\n');
  check(lines[0] === 'YearA\tJQ\tSJ', 'JQ header');
  const jie = new Map(); // 'YYYY-MM-DD' -> { name, instant, year }
  for (const line of lines.slice(1)) {
    const [year, name, instant] = line.split('\t');
    check(name in JIE_BRANCH, 'JQ holds sectional terms only: ' + name);
    jie.set(instant.slice(0, 10), { name, instant, year: Number(year) });
  }
  return jie;
}

function isoDay(solar) { return solar.toYmd(); }
function solarOf(iso) {
  const [y, m, d] = iso.split('-').map(Number);
  return Solar.fromYmd(y, m, d);
}

function writeTsv(name, header, rows) {
  for (const row of rows) {
    check(row.length === header.length, name + ' column count');
    for (const cell of row) check(!/[\t\n\\]/.test(String(cell)) && String(cell) !== '', name + ' cell ' + cell);
  }
  const text = [header, ...rows].map((r) => r.join('\t')).join('\n') + '\n';
  fs.writeFileSync(path.join(OUT_DIR, name), text);
  return Buffer.byteLength(text);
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

function main() {
  check(LunarUtil.JIA_ZI.every((p, i) => p === pillarName(i)), 'library 60-cycle order');
  const activities = LunarUtil.YI_JI.slice();
  const spiritNames = LunarUtil.SHEN_SHA.slice(1); // [0] is the library's "none"
  check(LunarUtil.SHEN_SHA[0] === NONE, 'library none marker');
  const spiritKind = (code) => (code < 60 ? '吉神' : '凶煞');

  // ---- the 720 keys ------------------------------------------------------
  const yiji = parseYiJi(LunarUtil.DAY_YI_JI);
  check(LunarUtil.DAY_SHEN_SHA.length === 12, '12 months of spirits');
  const shenSha = LunarUtil.DAY_SHEN_SHA.map(parseShenSha); // index 0 = 寅

  const keys = []; // { mb, dp, yi[], ji[], js[], xs[] } as codes
  let keysWithoutYiJiEntry = 0;
  for (let mb = 0; mb < 12; mb++) {
    for (let dp = 0; dp < 60; dp++) {
      // Only the month branch matters: the five month pillars of the branch
      // must all pick the same entry.
      const picks = [];
      for (let mp = mb; mp < 60; mp += 12) picks.push(yiji.find((e) => e.day === dp && e.months.includes(mp)));
      const picked = picks[0];
      check(picks.every((e) => e === picked), `month pillars of ${BRANCHES[mb]} agree for ${pillarName(dp)}`);
      if (!picked) keysWithoutYiJiEntry++;
      const spirits = shenSha[(mb + 10) % 12].get(dp) || [];
      keys.push({
        mb, dp,
        yi: picked ? picked.yi : [], ji: picked ? picked.ji : [],
        js: spirits.filter((c) => c < 60), xs: spirits.filter((c) => c >= 60),
      });
    }
  }
  check(keysWithoutYiJiEntry === 0, 'every key has a 宜/忌 entry');
  for (const k of [...keys.map((k) => k.yi), ...keys.map((k) => k.ji)].flat()) check(k < activities.length, 'activity code');
  for (const k of [...keys.map((k) => k.js), ...keys.map((k) => k.xs)].flat()) check(k < spiritNames.length, 'spirit code');

  const listText = (list, names) => (list.length ? list.map((c) => names[c]).join(' ') : NONE);
  const keyText = (k) => ({
    jsyq: listText(k.js, spiritNames), xsyq: listText(k.xs, spiritNames),
    yi: listText(k.yi, activities), ji: listText(k.ji, activities),
  });
  const keyOf = (mb, dp) => keys[mb * 60 + dp];

  // Cross-check against the library's own lookup functions, every key.
  for (const k of keys) {
    const t = keyText(k);
    const month = pillarName(k.mb + 24); // any month pillar of the branch
    const day = pillarName(k.dp);
    const monthZhiIndex = k.mb;
    check(LunarUtil.getDayYi(month, day).join(' ') === t.yi, 'getDayYi ' + month + day);
    check(LunarUtil.getDayJi(month, day).join(' ') === t.ji, 'getDayJi ' + month + day);
    check(LunarUtil.getDayJiShen(monthZhiIndex, day).join(' ') === t.jsyq, 'getDayJiShen ' + month + day);
    check(LunarUtil.getDayXiongSha(monthZhiIndex, day).join(' ') === t.xsyq, 'getDayXiongSha ' + month + day);
  }

  fs.mkdirSync(OUT_DIR, { recursive: true });
  const sizes = {};

  // ---- vocabularies ------------------------------------------------------
  const count = (field, code) => keys.filter((k) => k[field].includes(code)).length;
  sizes['activities.tsv'] = writeTsv('activities.tsv', ['code', 'name', 'yi_keys', 'ji_keys'],
    activities.map((name, code) => [code, name, count('yi', code), count('ji', code)]));
  sizes['spirits.tsv'] = writeTsv('spirits.tsv', ['code', 'name', 'kind', 'keys'],
    spiritNames.map((name, code) => [code, name, spiritKind(code), count(code < 60 ? 'js' : 'xs', code)]));

  // ---- day_lists.tsv -----------------------------------------------------
  sizes['day_lists.tsv'] = writeTsv('day_lists.tsv', ['month_branch', 'day_pillar', 'jsyq', 'xsyq', 'yi', 'ji'],
    keys.map((k) => { const t = keyText(k); return [BRANCHES[k.mb], pillarName(k.dp), t.jsyq, t.xsyq, t.yi, t.ji]; }));

  // ---- fixed small tables -------------------------------------------------
  check(LunarUtil.POSITION_TAI_DAY.length === 60, '60 foetus-spirit positions');
  sizes['tszf.tsv'] = writeTsv('tszf.tsv', ['day_pillar', 'tszf'],
    LunarUtil.POSITION_TAI_DAY.map((text, i) => [pillarName(i), text]));
  sizes['pengzu_stem.tsv'] = writeTsv('pengzu_stem.tsv', ['day_stem', 'pzbj'],
    [...STEMS].map((s, i) => { const t = LunarUtil.PENGZU_GAN[i + 1]; check(t[0] === s && t.length === 8, 'pengzu stem ' + t); return [s, t]; }));
  sizes['pengzu_branch.tsv'] = writeTsv('pengzu_branch.tsv', ['day_branch', 'pzbj'],
    [...BRANCHES].map((b, i) => { const t = LunarUtil.PENGZU_ZHI[i + 1]; check(t[0] === b && t.length === 8, 'pengzu branch ' + t); return [b, t]; }));

  // ---- golden.tsv --------------------------------------------------------
  const jieDays = readJieDays();
  const jieDayList = [...jieDays.keys()].sort();
  // Month branch of a day by the 节 calendar days: the whole 节 day is new month.
  const monthBranchOf = (iso) => {
    let lo = 0, hi = jieDayList.length - 1;
    check(iso >= jieDayList[0], 'day inside JQ range');
    while (lo < hi) { const mid = (lo + hi + 1) >> 1; if (jieDayList[mid] <= iso) lo = mid; else hi = mid - 1; }
    return BRANCHES.indexOf(JIE_BRANCH[jieDays.get(jieDayList[lo]).name]);
  };

  const days = new Set();
  const addRange = (from, to) => {
    let s = solarOf(from < to ? from : to);
    const last = from < to ? to : from;
    while (isoDay(s) <= last) { days.add(isoDay(s)); s = s.next(1); }
  };
  for (const [iso, jie] of jieDays) {
    if ([1901, 1984, 2024, 2025, 2026, 2100].includes(jie.year)) {
      days.add(iso);
      days.add(isoDay(solarOf(iso).next(-1)));
    }
  }
  for (const year of [2024, 2025, 2026]) {
    const lichun = [...jieDays].find(([, j]) => j.year === year && j.name === '立春')[0];
    const newYear = isoDay(Solar.fromJulianDay(LunarMonth.fromYm(year, 1).getFirstJulianDay()));
    addRange(lichun, newYear);
  }
  for (const [year, month] of [[2023, -2], [2025, -6], [2033, -11]]) {
    const lm = LunarMonth.fromYm(year, month);
    check(lm && lm.isLeap(), `leap month ${year} ${month}`);
    const first = Solar.fromJulianDay(lm.getFirstJulianDay());
    addRange(isoDay(first), isoDay(first.next(lm.getDayCount() - 1)));
  }
  addRange('1901-01-01', '1901-01-10');
  addRange('2100-12-20', '2100-12-31');
  addRange('2026-12-11', '2026-12-11'); // worked example
  const inDisagreement = (iso) => CALENDAR_DISAGREEMENTS.some(([a, b]) => iso >= a && iso <= b);
  for (const iso of days) check(!inDisagreement(iso), 'fixed golden day outside calendar disagreements ' + iso);

  const random = mulberry32(19010101);
  const firstJd = Solar.fromYmd(1901, 1, 1).getJulianDay();
  const span = Solar.fromYmd(2100, 12, 31).getJulianDay() - firstJd + 1;
  let sampled = 0;
  while (sampled < 300) {
    const iso = isoDay(Solar.fromJulianDay(firstJd + Math.floor(random() * span)));
    if (days.has(iso) || inDisagreement(iso)) continue;
    days.add(iso);
    sampled++;
  }

  let ruleOverrides = 0;
  const golden = [...days].sort().map((iso) => {
    const solar = solarOf(iso);
    const lunar = solar.getLunar();
    const dp = LunarUtil.getJiaZiIndex(lunar.getDayInGanZhi());
    const db = dp % 12;
    const mb = monthBranchOf(iso);
    const officer = OFFICERS[(db - mb + 12) % 12];
    const lm = lunar.getMonth();
    const nn = (lm < 0 ? '闰' : '') + LUNAR_MONTHS[Math.abs(lm) - 1] + '月' + lunar.getDayInChinese()
      + ' 星期' + WEEKDAYS[solar.getWeek()];
    const clash = (dp + 54) % 60;
    const cong = '(' + pillarName(clash) + ')' + ANIMALS[clash % 12] + ' 煞' + SHA_BY_BRANCH[db];
    const pzbj = lunar.getPengZuGan() + ' ' + lunar.getPengZuZhi();
    const wuhang = lunar.getDayNaYin() + ' ' + officer + '执位';
    const t = keyText(keyOf(mb, dp));

    // The library's per-day answers; they must agree with the rule above
    // except where its month differs from the 节-day rule.
    check(lunar.getDayChongDesc() === cong.slice(0, cong.indexOf(' ')), 'chong ' + iso);
    check(lunar.getDaySha() === SHA_BY_BRANCH[db], 'sha ' + iso);
    check(pzbj === LunarUtil.PENGZU_GAN[dp % 10 + 1] + ' ' + LunarUtil.PENGZU_ZHI[db + 1], 'pzbj ' + iso);
    check(lunar.getDayPositionTai() === LunarUtil.POSITION_TAI_DAY[dp], 'tszf ' + iso);
    const libMonthBranch = lunar.getMonthZhiIndex(); // 0 = 子 in this library
    const lib = {
      jsyq: lunar.getDayJiShen().join(' '), xsyq: lunar.getDayXiongSha().join(' '),
      yi: lunar.getDayYi().join(' '), ji: lunar.getDayJi().join(' '), officer: lunar.getZhiXing(),
    };
    const agrees = lib.jsyq === t.jsyq && lib.xsyq === t.xsyq && lib.yi === t.yi && lib.ji === t.ji
      && lib.officer === officer;
    if (libMonthBranch === mb) check(agrees, 'per-day API equals table lookup ' + iso);
    else ruleOverrides++;
    return [iso, nn, lunar.getYearInGanZhi() + '年', lunar.getDayPositionTai(), wuhang, cong, pzbj,
      t.jsyq, t.yi, t.xsyq, t.ji];
  });
  // Whole range: the library's per-day lists equal the table lookup under the
  // 节-day month rule on every day 1901-01-01 ... 2100-12-31.
  const keyUses = new Map();
  let rangeDays = 0, rangeMismatches = 0;
  for (let s = Solar.fromYmd(1901, 1, 1); s.getYear() <= 2100; s = s.next(1)) {
    const lunar = s.getLunar();
    const dp = LunarUtil.getJiaZiIndex(lunar.getDayInGanZhi());
    const mb = monthBranchOf(isoDay(s));
    const t = keyText(keyOf(mb, dp));
    if (lunar.getDayYi().join(' ') !== t.yi || lunar.getDayJi().join(' ') !== t.ji
      || lunar.getDayJiShen().join(' ') !== t.jsyq || lunar.getDayXiongSha().join(' ') !== t.xsyq) rangeMismatches++;
    keyUses.set(mb * 60 + dp, (keyUses.get(mb * 60 + dp) || 0) + 1);
    rangeDays++;
  }
  check(keyUses.size === 720, 'every key occurs in 1901-2100');

  sizes['golden.tsv'] = writeTsv('golden.tsv',
    ['date', 'nn', 'suici', 'tszf', 'wuhang', 'cong', 'pzbj', 'jsyq', 'yi', 'xsyq', 'ji'], golden);

  // ---- summary -------------------------------------------------------------
  const avg = (f) => (keys.reduce((a, k) => a + Math.max(1, k[f].length), 0) / keys.length).toFixed(2);
  const max = (f) => Math.max(...keys.map((k) => k[f].length));
  const used = new Set(keys.flatMap((k) => [...k.yi, ...k.ji])).size;
  console.log(`keys ${keys.length}; activities ${activities.length} (${used} used); spirits ${spiritNames.length}`);
  console.log(`yi avg ${avg('yi')} max ${max('yi')}; ji avg ${avg('ji')} max ${max('ji')}; `
    + `jsyq avg ${avg('js')}; xsyq avg ${avg('xs')}`);
  console.log(`1901-2100: ${rangeDays} days, ${rangeMismatches} where the library's per-day lists differ `
    + `from the table under the 节-day rule; each key occurs ${Math.min(...keyUses.values())}-${Math.max(...keyUses.values())} times`);
  console.log(`golden rows ${golden.length}; rows where the 节-day rule overrode the library's month: ${ruleOverrides}`);
  let total = 0;
  for (const [name, size] of Object.entries(sizes)) { console.log(`${name}\t${size} bytes`); total += size; }
  console.log(`total\t${total} bytes`);
}

main();
