// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/texts/guide_bearing.h"

namespace settlement {

namespace {

// The section's clause numbers, menu path, file-format version and key names are written out as
// literals. A change to the window's words or to the file's keys must be made here too. The anchor
// "bearing" is the target for links to this section.
constexpr std::string_view kGuideBearingHtml =
    "<h3><a name=\"bearing\"></a>十二、地基承载力验算（GB 50007-2011 第5.2节）</h3>"
    "<p>“计算”→“承载力验算…”打开一个单独的窗口，验算输入窗口中的基础：基底压力"
    "（第5.2.2条）、修正后的地基承载力特征值fa（第5.2.4条或第5.2.5条）、pk ≤ fa 和偏心"
    "荷载时 pkmax ≤ 1.2fa（第5.2.1条），以及持力层以下的软弱下卧层（第5.2.7条）。"
    "基础尺寸l、b、埋深d、地下水位和各土层的厚度、重度取输入窗口的数据。</p>"
    "<ul>"
    "<li>Fk（kN）：相应于作用的标准组合时上部结构传至基础顶面的竖向力。空白时取输入窗口的"
    "荷载F；F是沉降计算用的准永久组合，结果中注明。Mkx、Mky（kN·m）：绕x轴（平行于l）和"
    "绕y轴（平行于b）的力矩，空白为0。</li>"
    "<li>承载力特征值：“按fak修正（第5.2.4条）”、“按φk、ck（第5.2.5条）”，或按持力层"
    "所给（有fak按fak，否则按φk、ck）。持力层是基底所在的土层，基底在层面上时为下面一层。"
    "</li>"
    "<li>土层表：每层一行。“土类”选表5.2.4的类别，按fak修正时持力层需要类别和该类别的指标："
    "黏性土的e和IL，红黏土的αw，粉土的ρc（%）；“其他”须直接给出ηb、ηd（给出的ηb、ηd"
    "对任何类别都取代查表值）。fak（kPa）是持力层和软弱下卧层需要的；按第5.2.5条时给出"
    "持力层的φk（°，0～40）和ck（kPa）。窗口在所选类别需要而未填的格中提示“需填”。</li>"
    "<li>软弱下卧层：持力层以下压缩模量Es小于持力层的各层自动验算（Es取规范法参数中给出的，"
    "否则由e-p曲线求得）；这样的土层须给出fak，深度修正的ηd按该层的类别。</li>"
    "</ul>"
    "<p>按“计算”（或F5）显示pk、pkmax和pkmin、fa及其各项（fak、ηb·γ·(b−3)、"
    "ηd·γm·(d−0.5)，或Mb、Md、Mc的各项）、各项验算、软弱下卧层表（z、z/b、Es1/Es2、θ、"
    "pz、pcz、faz、满足或不满足）和验算简图：基础、持力层、各软弱下卧层，以及压力按θ角扩散"
    "到软弱下卧层顶面的宽度b + 2z·tanθ。不能验算时（如缺少持力层的fak）窗口说明原因。读作"
    "其他数字的格标为浅黄色，提示中说明按什么数读取，和输入窗口的文本框一样。</p>"
    "<p>这些数据随计算文件保存（文件格式版本4，键 <code>bearing</code> 和各层的 "
    "<code>soilClass</code>、<code>fak</code>、<code>phik</code>、<code>ck</code>、"
    "<code>e</code>、<code>IL</code>、<code>alphaW</code>、<code>rhoC</code>、"
    "<code>etaB</code>、<code>etaD</code>）。有这些数据时，输入窗口的“计算”使计算书在沉降"
    "之前增加“地基承载力验算”一节，结论中给出承载力的结论；有基础平面时，平面的结果表和"
    "计算书的基础平面一节列出每个基础的pk、fa和验算结论。</p>";

} // namespace

// The view points to a constant of static storage, so it stays valid for the whole run.
std::string_view guideBearingHtml() {
    return kGuideBearingHtml;
}

} // namespace settlement
