// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/texts/window_texts.h"

#include "presentation/texts/desktop_command_line.h"
#include "presentation/texts/guide_bearing.h"
#include "presentation/texts/guide_layers.h"
#include "presentation/texts/guide_plan_report.h"
#include "presentation/texts/guide_settlement_time.h"

#include <cstdio>

namespace settlement {

namespace {

// The last entry of every filter list built below; its bare "*" pattern lets a dialog still show
// files with any other suffix.
constexpr std::string_view kAllFilesFilter = "所有文件 (*)";

// Runs at compile time through the static_assert below. Each table row must hold its own index as
// its enum value and must have non-empty words. Because of this, menuTitle and commandText can
// look a row up by the enum value alone. For example, if Command::SaveFileAs (value 4) ended up at
// index 3, the check would return false and the build would stop.
constexpr bool everyRowInOrder() {
    for (std::size_t i = 0; i < kMenuWords.size(); ++i)
        if (static_cast<std::size_t>(kMenuWords[i].menu) != i || kMenuWords[i].title.empty())
            return false;
    // Same rule for the commands: row i must be Command i and carry text.
    for (std::size_t i = 0; i < kCommandWords.size(); ++i)
        if (static_cast<std::size_t>(kCommandWords[i].command) != i ||
            kCommandWords[i].text.empty())
            return false;
    // Both tables passed, so every enum value indexes its own row.
    return true;
}
// Makes a table that is out of order, or a row with no words, a build error rather than a wrong
// label at run time.
static_assert(everyRowInOrder(), "each menu and command must have its words, in enum order");

// Wraps a name in the Chinese curly quotes the messages use. For example, a.settlement becomes
// “a.settlement”. unsavedQuestion, cannotOpenMessage and cannotSaveMessage all go through here.
std::string quoted(std::string_view name) {
    return "“" + std::string(name) + "”";
}

// The user guide: a contents list, then one section a subject, in the order
// a user meets them; the command line and the file format come last.
constexpr std::string_view kUserGuideHtml =
    "<h3>目录</h3>"
    "<ol>"
    "<li><a href=\"#form\">输入窗口和各文本框</a></li>"
    "<li><a href=\"#results\">计算和计算结果</a></li>"
    "<li><a href=\"#marks\">标出的数据</a></li>"
    "<li><a href=\"#code\">规范法（GB 50007-2011）</a></li>"
    "<li><a href=\"#report\">工程信息和计算书</a></li>"
    "<li><a href=\"#reference\">参考深度（计算书“六、参考”）</a></li>"
    "<li><a href=\"#files\">计算文件</a></li>"
    "<li><a href=\"#keys\">快捷键</a></li>"
    "<li><a href=\"#plan\">基础平面和相邻荷载</a></li>"
    "<li><a href=\"#planreport\">基础平面的计算书</a></li>"
    "<li><a href=\"#layers\">土层表（任意层数的土）</a></li>"
    "<li><a href=\"#bearing\">地基承载力验算</a></li>"
    "<li><a href=\"#time\">沉降与时间</a></li>"
    "<li><a href=\"#cli\">命令行和文件格式</a></li>"
    "</ol>"

    "<h3><a name=\"form\"></a>一、输入窗口和各文本框</h3>"
    "<p>程序启动时输入窗口中填的是一道习题的数据，直接按“计算”即可看到结果。</p>"
    "<ul>"
    "<li>基本数据：荷载F（kN），基础埋深d（m），地下水位线（m，自地面向下的深度）。"
    "不考虑地下水时输入负值，如“－1”。</li>"
    "<li>基础底面尺寸：长l和宽b（m）。</li>"
    "<li>"
    "土的物理力学指标：自地面向下五层土（更多的土层见“计算”→“土层表…”），每层的厚度（m）、重度（kN/"
    "m³）和压力为"
    "0、50、100、200、300、400 kPa时的孔隙比。只有几层土时，在其余土层的各栏中填入“0”。</li>"
    "<li>文本框按开头的数字读取（如“64o”读作64）；文字不能完整读作一个数时，该框以浅黄色"
    "标出，提示中写明读作的数值，计算前还会询问一次。按读出的数值计算时，计算结果窗口的"
    "总沉降量下方写明（如“荷载F输入“1,200”，按1计算”），计算书在该格内、“五、提示”和"
    "结论中各说一次。中文输入法打出的句号“。”或“．”在数字中当作小数点（“1。2”读作1.2）。"
    "鼠标停在文本框上可看到该填什么、用什么单位。</li>"
    "<li>Enter 移到下一个文本框（先基本数据和基础尺寸，再逐行填土层），Tab 按窗体原有的"
    "顺序移动；移到的文本框总会滚动到看得见的地方。</li>"
    "<li>“清除”清空全部文本框，窗口下方显示“已清除全部输入（Ctrl+Z 撤销）”；紧接着按 "
    "Ctrl+Z 或选“编辑”→“撤销清除”，全部文本框一次恢复原样。</li>"
    "</ul>"

    "<h3><a name=\"results\"></a>二、计算和计算结果</h3>"
    "<p>按“计算”、F5 或 Ctrl+Enter 开始计算。本程序按分层总和法计算矩形浅基础的最终"
    "固结沉降量：将基底以下的土层分为厚度为0.4b的分层，算出各分层界面处的自重应力"
    "σ<sub>c</sub>和附加应力σ<sub>z</sub>（角点法，基础中心点的应力系数为4α<sub>c</sub>），"
    "由各土层的e-p曲线按直线内插查出分层的e<sub>1</sub>（平均自重应力处）和"
    "e<sub>2</sub>（平均自重应力与平均附加应力之和处），按 Δs<sub>i</sub> = "
    "(e<sub>1i</sub> − e<sub>2i</sub>)/(1 + e<sub>1i</sub>)·h<sub>i</sub> 求出各分层的"
    "沉降量，相加即为总沉降量。</p>"
    "<p>基底压力 p = (F + 20·l·b·d)/(l·b)，基础及其上回填土的平均重度取20 kN/m³；"
    "基底附加压力 p<sub>0</sub> = p − σ<sub>c</sub>(d)；地下水位以下土的重度减去"
    "水的重度10 kN/m³。所有土层都计算到底，不确定计算深度Z<sub>n</sub>；最多可分99层。"
    "单位：荷载 kN；长度和深度 m；重度 kN/m³；压力和应力 kPa；沉降量 cm。</p>"
    "<p>数据不能计算时，程序给出“错误”提示并停在输入窗口；已打开的应力分布图和规范法"
    "窗口此时显示“本次计算未完成：”和原因，不再显示上一次的结果。</p>"
    "<p>计算结果窗口列出各分层界面的十二项数值（鼠标停在列标题上可看到该列的含义）"
    "和总沉降量。“返回”回到输入窗口，“退出”结束程序。“编辑”菜单和列表的右键菜单中，"
    "“复制”（Ctrl+C）把选中的行（未选中时为整个表）连同标题行和总沉降量以制表符分隔"
    "放到剪贴板上，可直接粘贴到电子表格中；“全选”（Ctrl+A）选中全部行。“查看”→"
    "“应力分布图”在单独的窗口中画出自重应力和附加应力沿深度的分布、分层和土层界面、"
    "地下水位及参考深度，并随每次计算更新，“复制图像”（Ctrl+C）复制其图像。</p>"

    "<h3><a name=\"marks\"></a>三、标出的数据</h3>"
    "<ul>"
    "<li>某分层的平均压力超出0～400 kPa时，程序给出提示，该处孔隙比按0计。计算结果中"
    "相应的e<sub>1</sub>或e<sub>2</sub>格子和该行的分层沉降量以浅红色标出，鼠标停在"
    "格子上可看到超出范围的压力；总沉降量框也以浅红色标出，提示中写明有几个分层受影响。"
    "同一次计算从第二个提示起，可选“本次计算不再提示”跳过其余提示（标记和计算书仍"
    "全部列出）。</li>"
    "<li>文字不能完整读作一个数的文本框以浅黄色标出（见第一节）。</li>"
    "</ul>"

    "<h3><a name=\"code\"></a>四、规范法（GB 50007-2011）</h3>"
    "<p>“计算”→“规范法参数…”中填写规范法的数据；空着的框由规范法自己确定：</p>"
    "<ul>"
    "<li>fak：地基承载力特征值（kPa），用于按 p<sub>0</sub>/fak 由表5.3.5查沉降计算"
    "经验系数ψs。</li>"
    "<li>ψs：直接给出沉降计算经验系数，不再查表。未给出fak也未给出ψs时，只算到"
    "s'，不算s。</li>"
    "<li>zn：沉降计算深度（m，自基底算起）。不填时按第5.3.7条自基底向下每隔Δz（按基础"
    "宽度b查表5.3.7）试算，取第一个满足 Δs'<sub>n</sub> ≤ 0.025ΣΔs'<sub>i</sub>、且其下"
    "没有更软土层的深度。“更软”按整层的压缩模量比较：给出的Es，或该层在基底以下全部厚度"
    "上由e-p曲线求得的Es（地下水位不把一层分为两层）。其下有更软土层时，计算穿过该层，"
    "自该层底面起继续每隔Δz试算，并在结果中注明。在所给土层范围内不满足时取至土层底面。"
    "窗口中同时给出 zn = b(2.5 − 0.4ln b) 供参考。</li>"
    "<li>Es：各土层的压缩模量（MPa）。不填时由该层的e-p曲线按其实际承受的压力范围"
    "（自重应力p<sub>1</sub>至自重应力与附加应力之和p<sub>2</sub>）求得。</li>"
    "<li>基岩/坚硬土层（§5.3.8）：可以指定自某一土层起为基岩或坚硬土层，按不可压缩考虑："
    "沉降计算深度不超过该层顶面，该层及其以下不计沉降；基底位于该层内时规范法不计算。</li>"
    "</ul>"
    "<p>规范法参数中按开头的数字读取的文字（如“1,1”读作1）与其他输入框一样以浅黄色"
    "标出，计算前一并询问，并在计算书中注明“1,1（按 1 计）”。分层总和法因分层数超过99层"
    "而拒绝计算时，规范法不需分层，仍照常计算，其结果在规范法窗口和计算书中给出。</p>"
    "<p>计算后在计算结果窗口选“查看”→“规范法”，单独的窗口中列出规范法的计算表"
    "（z、l/b、z/(b/2)、平均附加应力系数ᾱ、z·ᾱ及其增量、p<sub>1</sub>、p<sub>2</sub>、"
    "e<sub>1</sub>、e<sub>2</sub>、Es、Δs'、ΣΔs'）、计算深度的验算、zn及其确定方法、"
    "Ē<sub>s</sub>、p<sub>0</sub>/fak、ψs、s'和 s = ψs·s'，以及与分层总和法结果的对照。"
    "该窗口随每次计算更新，“复制”（Ctrl+C）以制表符分隔复制全部内容。规范法的数据随"
    "计算文件一起保存。</p>"

    "<h3><a name=\"report\"></a>五、工程信息和计算书</h3>"
    "<p>“文件”→“工程信息…”填写工程名称、工程编号、基础编号/部位、计算人、校核人、"
    "审核人、计算依据、容许沉降量[s]（mm；也可写“20cm”，即200 mm；不填则不作比较）和"
    "各层土的名称（如“粉质黏土”，可不填），随计算文件保存，并印在计算书上：工程名称和"
    "编号在每页页眉，土名在土层表和计算简图中。</p>"
    "<p>计算结果窗口的“文件”菜单中：“导出计算书(PDF)…”把最近一次计算的计算书写成 PDF "
    "文件；“导出计算书(Word, .docx)…”和“导出计算书(可编辑, .odt)…”写成内容相同、可以"
    "编辑的 Word 文档和 OpenDocument 文本（Word、WPS 和 LibreOffice 都能打开，中文用"
    "宋体，表头每页重复，页脚有“第 x 页 共 y 页”）；三者写好后都告诉写到了哪里。"
    "“打印预览…”和“打印…”（Ctrl+P）把同样的页面印在纸上。计算书为A4纵向，标题"
    "“地基最终沉降量计算书”下注明所用的计算方法，依次为一、计算条件（含计算简图）；"
    "二、计算方法（含本计算不包括的内容：地基承载力、相邻荷载、沉降随时间的发展）；"
    "三、计算结果（与计算结果窗口的数值相同，不写千位分隔符）；四、应力分布图；"
    "五、提示；六、参考；有规范法数据时还有七、规范法；然后是结论和计算、校核、审核"
    "签字栏（签名、日期栏留空，手写）。</p>"
    "<p>结论只有一个判断：算出规范法的 s = ψs·s' 时，以它与[s]比较，分层总和法的总沉降量"
    "（未乘ψs）列在旁边供比较；没有规范法结果时，判断的是分层总和法计算值，并注明它"
    "未按规范乘以沉降计算经验系数ψs。在e-p曲线范围以外读取孔隙比的分层，其沉降量占总"
    "沉降量1%以上时注明总沉降量不可靠，不足1%时注明可忽略；所给土层的底面达不到"
    "σz ≤ 0.2σc 或规范法的计算深度时，注明“土层资料深度不足，沉降量可能偏小”。</p>"

    "<h3><a name=\"reference\"></a>六、参考深度（计算书“六、参考”）</h3>"
    "<p>计算书的“六、参考”和应力分布图中的虚线给出按应力比法确定的压缩层深度，"
    "仅供参考：自基底向下第一个 σ<sub>z</sub> ≤ 0.2σ<sub>c</sub> 和 σ<sub>z</sub> ≤ "
    "0.1σ<sub>c</sub> 的分层界面（界面点），其上各分层沉降量之和，以及在相邻界面之间按"
    "直线内插得到的 σ<sub>z</sub> = 0.2σ<sub>c</sub>、0.1σ<sub>c</sub> 处的深度（内插深度）。"
    "在所给土层内达不到时写“未达到”。总沉降量仍按全部分层计算。</p>"

    "<h3><a name=\"files\"></a>七、计算文件</h3>"
    "<p>“文件”菜单可将全部输入（连同规范法数据和工程信息）保存为计算文件（扩展名 "
    ".settlement），以后再打开；也可从“最近打开的文件”中打开，或把文件拖到输入窗口上。"
    "“新建”重新填入启动时的习题数据。窗口标题显示文件名，有未保存的修改时带“*”；"
    "退出、新建或打开其他文件前，程序会询问是否保存修改。</p>"

    "<h3><a name=\"keys\"></a>八、快捷键</h3>"
    "<p>Ctrl+N 新建，Ctrl+O 打开，Ctrl+S 保存，Ctrl+Shift+S 另存为，Ctrl+Q 退出，"
    "F1 使用说明；F5 或 Ctrl+Enter 计算，Enter 移到下一个文本框（逐行），清除后 Ctrl+Z "
    "撤销清除；计算结果窗口中 Ctrl+C 复制，Ctrl+A 全选，Ctrl+P 打印；Esc 或 Ctrl+W "
    "关闭应力分布图和规范法窗口。</p>"

    "<h3><a name=\"plan\"></a>九、基础平面和相邻荷载</h3>"
    "<p>“计算”→“基础平面…”打开一个单独的窗口，计算同一土层、同一基础埋深上的多个矩形基础"
    "（最多200个）。新的基础平面以输入窗口中的基础为第1行；“添加”“删除”“复制”编辑基础表"
    "（名称、中心坐标x、y、沿x的边长l、沿y的边长b、荷载F）。土层、地下水位、基础埋深和规范法"
    "参数取输入窗口的数据，对所有基础相同。</p>"
    "<p>每个基础中心点的沉降量按分层总和法和规范法分别计算，其他基础的附加应力按应力叠加原理"
    "采用角点法计入（GB 50007-2011 第5.3.9条）：分层总和法在各分层界面的σz中加入相邻基础的"
    "σz（结果表另列“相邻σz”），规范法在各层附加应力面积中加入相邻基础的应力面积，"
    "p0/fak 仍按本基础的p0。有相邻基础时不给出 zn = b(2.5 − 0.4ln b)。</p>"
    "<p>验算：选结构类型和地基土压缩性，按表5.3.4验算给定的基础对（如“1-2, 2-3”），"
    "未给出时验算中心距不大于柱距的各对基础。框架结构等验算沉降差（允许值乘以中心距L），"
    "多层和高层建筑的整体倾斜须给出Hg并以建筑物两端的基础为一对，单层排架结构验算各基础的"
    "沉降量。两种方法分别验算，以规范法为设计依据。平面图按比例画出各基础和验算的基础对，"
    "满足者为绿色，不满足者为红色。相互重叠（超过1 mm）或埋深不同的基础不予计算。</p>"
    "<p>点选结果表中的一个基础，可查看其逐层计算结果和应力分布图。基础平面随计算文件保存"
    "（保存时输入窗口的荷载和基础尺寸取第1个基础的数据），计算书增加"
    "“九、基础平面与相邻荷载”。</p>";

// The command line and the file format close the guide, after the sections of
// the windows that came later (土层表, 承载力验算, 沉降与时间).
constexpr std::string_view kUserGuideCommandLineHtml =
    "<h3><a name=\"cli\"></a>十四、命令行和文件格式</h3>"
    "<p>计算文件也是命令行程序 settlement-cli 的输入文件，可不开窗口成批计算，例如 "
    "<code>settlement-cli --format summary *.settlement</code>（格式还有 table、csv、"
    "json）；<code>settlement --report 计算书.pdf 文件.settlement</code> 不开窗口写出"
    "计算书（也可写 .docx 或 .odt）。</p>"
    "<p>计算文件是UTF-8编码的JSON，例如：<br><code>{\"formatVersion\": 1, \"load\": "
    "\"640\", \"baseDepth\": \"1.2\", \"baseLength\": \"2\", \"baseWidth\": \"2\", "
    "\"waterTableDepth\": \"1.2\", \"layers\": [{\"thickness\": \"3.2\", \"unitWeight\": "
    "\"18\", \"voidRatios\": [\"1.19\", \"1.065\", \"0.995\", \"0.905\", \"0.850\", "
    "\"0.81\"]}, …]}</code><br>"
    "各值为文本框中的文字（也可写成数字）；缺少的值相当于空的文本框。规范法数据在 "
    "<code>codeMethod</code> 下，工程信息在 <code>project</code> 下（各层土名为 "
    "<code>project.layerNames</code>，或各层的 <code>name</code>），基础平面在 <code>plan</code> "
    "下（文件格式版本3）；settlement-cli 对含 <code>plan</code> 的文件输出每个"
    "基础的结果及基础对的验算。<code>layers</code> 可有1至100层；地基承载力验算在 "
    "<code>bearing</code> 下（各层另有 soilClass、fak、phik、ck 等），沉降与时间在 "
    "<code>consolidation</code> 下；用到这些（或多于五层土、土层的 name 或 Es、基础平面"
    "的新数据）的文件写为格式版本4，其余文件的版本不变。settlement-cli --help 列出全部键。</p>";

} // namespace

// The static_assert above guarantees that row i holds Menu i, so the enum value is the index. A
// value cast in from outside the enumeration makes .at throw std::out_of_range.
std::string_view menuTitle(Menu menu) {
    return kMenuWords.at(static_cast<std::size_t>(menu)).title;
}

// Indexed the same way as menuTitle, under the same compile-time guarantee for kCommandWords.
std::string_view commandText(Command command) {
    return kCommandWords.at(static_cast<std::size_t>(command)).text;
}

// Order: the calculation file, then JSON, then all files. isJsonFilter recognises the middle entry
// by its "*.json" pattern.
std::vector<std::string> projectFileFilters() {
    return {"地基沉降量计算文件 (*." + std::string(kProjectSuffix) + ")",
            "JSON 文件 (*." + std::string(kJsonSuffix) + ")", std::string(kAllFilesFilter)};
}

// Only the PDF pattern and the all-files entry; the suffix comes from kPdfSuffix, written without
// a dot.
std::vector<std::string> pdfFileFilters() {
    return {"PDF 文件 (*." + std::string(kPdfSuffix) + ")", std::string(kAllFilesFilter)};
}

std::vector<std::string> docxFileFilters() {
    return {"Word 文档 (*." + std::string(kDocxSuffix) + ")", std::string(kAllFilesFilter)};
}

std::vector<std::string> odtFileFilters() {
    return {"OpenDocument 文本 (*." + std::string(kOdtSuffix) + ")", std::string(kAllFilesFilter)};
}

// Plain substring search for "*.json". Among the filters built here, only the JSON entry of
// projectFileFilters contains it. "所有文件 (*)" and the PDF, docx and odt filters do not.
bool isJsonFilter(std::string_view filter) {
    return filter.find("*." + std::string(kJsonSuffix)) != std::string_view::npos;
}

// kUntitled, a dot and kProjectSuffix, giving "新的计算.settlement".
std::string untitledFileName() {
    return std::string(kUntitled) + "." + std::string(kProjectSuffix);
}

// The suffix is passed without its dot: "pdf" gives "地基沉降量计算书.pdf".
std::string reportFileName(std::string_view suffix) {
    return "地基沉降量计算书." + std::string(suffix);
}

// The refusal text is appended as it stands, with nothing added between it and the prefix.
std::string runNotCompletedText(std::string_view refusal) {
    return std::string(kRunNotCompletedPrefix) + std::string(refusal);
}

// Appends the full-width colon the dialogs use, not an ASCII one.
std::string fieldLabel(std::string_view label) {
    return std::string(label) + "：";
}

// Builds the caption in three steps: the fixed caption, then " - name" only when a name is given,
// then "*" when modified. For example, ("a.settlement", true) gives "地基沉降量计算——分层总和法 -
// a.settlement*", and ("", true) gives the bare caption followed by "*".
std::string inputCaption(std::string_view fileName, bool modified) {
    std::string caption(kInputCaption);
    if (!fileName.empty())
        caption += " - " + std::string(fileName);
    if (modified)
        caption += '*';
    return caption;
}

// Quotes the name and appends the fixed question.
std::string unsavedQuestion(std::string_view name) {
    return quoted(name) + "已修改，是否保存修改？";
}

// The first line quotes the file name; describeInChinese supplies the second line from the
// InputFileError.
std::string cannotOpenMessage(std::string_view fileName, const InputFileError& error) {
    return "无法打开" + quoted(fileName) + "。\n" + describeInChinese(error);
}

// systemErrorInChinese turns the system's error number into words after the colon. The app test
// expects, for example, "无法保存“report.pdf”：文件或文件夹不存在。". The extra line is added only when fileKept
// is true.
std::string cannotSaveMessage(std::string_view fileName, int systemError, bool fileKept) {
    std::string text = "无法保存" + quoted(fileName) + "：" + systemErrorInChinese(systemError);
    if (fileKept)
        text += "\n原来的文件没有改变。";
    return text;
}

std::string reportExportedMessage(std::string_view path) {
    return "计算书已导出到：\n" + std::string(path);
}

// The position is written as given, with no padding: (10, "a") gives "10 a".
std::string recentFileEntry(int position, std::string_view name) {
    return std::to_string(position) + " " + std::string(name);
}

// desktop::kProgram, one space, then the version exactly as passed.
std::string programName(std::string_view version) {
    return std::string(desktop::kProgram) + " " + std::string(version);
}

std::string reportTimestamp(const std::tm& localTime) {
    // "YYYY-MM-DD HH:MM" is 16 characters, well within 32 bytes with the terminator.
    char text[32];
    // std::strftime returns the number of characters written without the terminator, or 0 if the
    // result with its terminator does not fit.
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &localTime);
    // Built from the returned length, so a zero return gives an empty string rather than reading
    // an unset buffer.
    return std::string(text, length);
}

// Page and total are written as given, for example (1, 3) gives "第 1 页 共 3 页".
std::string pageFooter(int page, int pages) {
    return "第 " + std::to_string(page) + " 页 共 " + std::to_string(pages) + " 页";
}

// Joined once, on the first call, into a function-local static; C++ initialises that static only
// once, even when threads race. The returned view points into that static, so it stays valid until
// the program ends.
std::string_view userGuide() {
    // The order matches the contents list: sections 一 to 九, then the plan report, the layer table,
    // the bearing check and settlement over time from their own headers, then the command line
    // last as 十四.
    static const std::string guide =
        std::string(kUserGuideHtml) + std::string(guidePlanReportHtml()) +
        std::string(guideLayersHtml()) + std::string(guideBearingHtml()) +
        std::string(guideSettlementTimeHtml()) + std::string(kUserGuideCommandLineHtml);
    return guide;
}

// Rebuilt on every call because the version is a parameter; only the caption and program line
// vary, and the rest is fixed HTML.
std::string aboutText(std::string_view version) {
    return "<h3>" + std::string(kInputCaption) + "</h3><p>" + programName(version) +
           "</p>"
           "<p>按分层总和法计算矩形浅基础的最终固结沉降量。</p>"
           "<p>本程序是自由软件，按 GNU 通用公共许可证第3版或更高版本"
           "（GPL-3.0-or-later）发布，不提供任何担保；许可证全文见 "
           "/usr/share/doc/settlement/copyright。</p>"
           "<p>文档：“帮助”→“使用说明”（F1）；手册页 man settlement 和 "
           "man settlement-cli；示例计算文件在 "
           "/usr/share/doc/settlement/examples。</p>";
}

} // namespace settlement
