// SPDX-License-Identifier: GPL-3.0-or-later
// The tables that scroll sideways under a first column that stays in view
// (the soil table's layers, the results' points): a cell the column covers
// in part is hidden whole, so that no figure shows with its leading digits
// cut off ("4.80" of 24.80). Cells spanning several columns (the headings
// over a group) stay.

// Whether a cell stays at the left while its table scrolls.
const stuckLeft = (cell) => {
  const style = getComputedStyle(cell);
  return style.position === 'sticky' && style.left !== 'auto';
};

function coverCells(scroller) {
  const table = scroller.querySelector('table');
  const stuck = table?.querySelector('tbody tr > th:first-child');
  if (!stuck || !stuckLeft(stuck)) return;
  const edge = stuck.getBoundingClientRect().right;
  for (const row of table.rows)
    for (const cell of row.cells) {
      if (cell.colSpan > 1 || stuckLeft(cell)) continue;
      const box = cell.getBoundingClientRect();
      cell.classList.toggle('covered', box.left < edge - 0.5 && box.right > edge);
    }
}

// Watches every sideways-scrolling frame of the page (class "scroll"), once
// a frame for each.
export function watchStickyColumns() {
  const pending = new Set();
  document.addEventListener(
    'scroll',
    (event) => {
      const scroller = event.target;
      if (!(scroller instanceof Element) || !scroller.classList.contains('scroll') || pending.has(scroller)) return;
      pending.add(scroller);
      requestAnimationFrame(() => {
        pending.delete(scroller);
        coverCells(scroller);
      });
    },
    { capture: true, passive: true },
  );
}

// After a table is written anew: its frame may be scrolled already.
export function coverScrolledCells() {
  for (const scroller of document.querySelectorAll('.scroll')) if (scroller.scrollLeft > 0) coverCells(scroller);
}
