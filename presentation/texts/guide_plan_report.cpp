// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/texts/guide_plan_report.h"

namespace settlement {

std::string_view guidePlanReportHtml() {
    // The anchor "planreport" and the heading number 十 place this section among the guide's other
    // sections. The literal has static storage, so the returned view never dangles.
    return "<h3><a name=\"planreport\"></a>十、基础平面的计算书</h3>"
           "<p>有基础平面时，计算书的结论是基础平面的：以规范法（各基础均有规范法沉降量时）"
           "或分层总和法的最大沉降量与容许沉降量[s]比较，并给出表5.3.4的验算结果。"
           "三至七为沉降量最大的基础（结论所指的基础）计入相邻基础荷载的计算：三的结果表中"
           "附加应力σz含相邻基础引起的部分，其后一列“其中相邻基础σz相邻”单列这一部分"
           "（σz = 4αc·p0 + σz相邻）；七的规范法表中列出相邻基础的应力面积ΔAi相邻和各层的"
           "附加应力面积ΔAi（Δs' = ΔAi/Esi），九中该基础的沉降量均可据此复核。</p>"
           "<p>“计算书”→“各基础逐层计算表”（可勾选，下次启动时仍保留）在基础平面一节之前"
           "增加一节，按同样的表列出每个基础的逐层计算和规范法计算。</p>"
           "<p>可编辑的计算书（Word 和 OpenDocument）中两个表格之间总有一个段落，"
           "不会合并成一个表；签名栏与其上方的验算结论保持在同一页。</p>";
}

} // namespace settlement
