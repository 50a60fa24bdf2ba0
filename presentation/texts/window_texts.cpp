// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/texts/window_texts.h"

#include "presentation/texts/desktop_command_line.h"

#include <cstdio>

namespace settlement {

namespace {

constexpr std::string_view kAllFilesFilter = "所有文件 (*)";

constexpr bool everyRowInOrder() {
    for (std::size_t i = 0; i < kMenuWords.size(); ++i)
        if (static_cast<std::size_t>(kMenuWords[i].menu) != i || kMenuWords[i].title.empty())
            return false;
    for (std::size_t i = 0; i < kCommandWords.size(); ++i)
        if (static_cast<std::size_t>(kCommandWords[i].command) != i ||
            kCommandWords[i].text.empty())
            return false;
    return true;
}
static_assert(everyRowInOrder(), "each menu and command must have its words, in enum order");

std::string quoted(std::string_view name) {
    return "“" + std::string(name) + "”";
}

constexpr std::string_view kUserGuideHtml =
    "<h3>计算内容</h3>"
    "<p>本程序按分层总和法计算矩形浅基础的最终固结沉降量：将基底以下的土层分为厚度为"
    "0.4b的分层，算出各分层界面处的自重应力σ<sub>c</sub>和附加应力σ<sub>z</sub>"
    "（角点法，基础中心点的应力系数为4α<sub>c</sub>），由各土层的e-p曲线按直线内插"
    "查出分层的e<sub>1</sub>（平均自重应力处）和e<sub>2</sub>（平均自重应力与平均"
    "附加应力之和处），按 Δs<sub>i</sub> = (e<sub>1i</sub> − e<sub>2i</sub>)/(1 + "
    "e<sub>1i</sub>)·h<sub>i</sub> 求出各分层的沉降量，相加即为总沉降量。</p>"
    "<p>基底压力 p = (F + 20·l·b·d)/(l·b)，基础及其上回填土的平均重度取20 kN/m³；"
    "基底附加压力 p<sub>0</sub> = p − σ<sub>c</sub>(d)；地下水位以下土的重度减去"
    "水的重度10 kN/m³。</p>"
    "<h3>单位</h3>"
    "<p>荷载 kN；基础埋深、底面尺寸、土层厚度、地下水位线 m；重度 kN/m³；"
    "压力和应力 kPa；沉降量 cm。孔隙比对应的压力为0、50、100、200、300、400 kPa。</p>"
    "<h3>输入说明</h3>"
    "<ul>"
    "<li>不考虑地下水时，在“地下水位线(m)”一栏输入负值，如“－1”。</li>"
    "<li>只有几层土时，在其余土层的各栏中填入“0”。</li>"
    "<li>所有土层都计算到底，不确定计算深度Z<sub>n</sub>；最多可分99层。</li>"
    "<li>某分层的平均压力超出0～400 kPa时，程序给出提示，该处孔隙比按0计，"
    "计算结果表中相应的格子以浅红色标出。</li>"
    "<li>文本框按开头的数字读取（如“64o”读作64）；文字不能完整读作一个数时，"
    "该框以浅黄色标出，提示中写明读作的数值，计算前还会询问一次。</li>"
    "</ul>"
    "<h3>计算文件</h3>"
    "<p>“文件”菜单可将全部输入保存为计算文件（扩展名 .settlement，UTF-8编码的JSON"
    "格式），以后再打开；也可把文件拖到输入窗口上打开。同一文件可由命令行程序 "
    "settlement-cli 批量计算，例如 <code>settlement-cli --format summary *.settlement</code>。"
    "</p>"
    "<p>文件内容例如：<br><code>{\"formatVersion\": 1, \"load\": \"640\", \"baseDepth\": "
    "\"1.2\", \"baseLength\": \"2\", \"baseWidth\": \"2\", \"waterTableDepth\": \"1.2\", "
    "\"layers\": [{\"thickness\": \"3.2\", \"unitWeight\": \"18\", \"voidRatios\": "
    "[\"1.19\", \"1.065\", \"0.995\", \"0.905\", \"0.850\", \"0.81\"]}, …]}</code><br>"
    "各值为文本框中的文字（也可写成数字）；缺少的值相当于空的文本框。</p>"
    "<h3>快捷键</h3>"
    "<p>Ctrl+N 新建，Ctrl+O 打开，Ctrl+S 保存，Ctrl+Shift+S 另存为，Ctrl+Q 退出，"
    "F1 使用说明；F5 或 Ctrl+Enter 计算，Enter 移到下一个文本框（逐行）；"
    "计算结果窗口中 Ctrl+C 复制，Ctrl+A 全选；Esc 或 Ctrl+W 关闭应力分布图。</p>";

} // namespace

std::string_view menuTitle(Menu menu) {
    return kMenuWords.at(static_cast<std::size_t>(menu)).title;
}

std::string_view commandText(Command command) {
    return kCommandWords.at(static_cast<std::size_t>(command)).text;
}

std::vector<std::string> projectFileFilters() {
    return {"地基沉降量计算文件 (*." + std::string(kProjectSuffix) + ")",
            "JSON 文件 (*." + std::string(kJsonSuffix) + ")", std::string(kAllFilesFilter)};
}

std::vector<std::string> pdfFileFilters() {
    return {"PDF 文件 (*." + std::string(kPdfSuffix) + ")", std::string(kAllFilesFilter)};
}

std::vector<std::string> odtFileFilters() {
    return {"OpenDocument 文本 (*." + std::string(kOdtSuffix) + ")", std::string(kAllFilesFilter)};
}

bool isJsonFilter(std::string_view filter) {
    return filter.find("*." + std::string(kJsonSuffix)) != std::string_view::npos;
}

std::string untitledFileName() {
    return std::string(kUntitled) + "." + std::string(kProjectSuffix);
}

std::string reportFileName(std::string_view suffix) {
    return "地基沉降量计算书." + std::string(suffix);
}

std::string fieldLabel(std::string_view label) {
    return std::string(label) + "：";
}

std::string inputCaption(std::string_view fileName, bool modified) {
    std::string caption(kInputCaption);
    if (!fileName.empty())
        caption += " - " + std::string(fileName);
    if (modified)
        caption += '*';
    return caption;
}

std::string unsavedQuestion(std::string_view name) {
    return quoted(name) + "已修改，是否保存修改？";
}

std::string cannotOpenMessage(std::string_view fileName, const InputFileError& error) {
    return "无法打开" + quoted(fileName) + "。\n" + describeInChinese(error);
}

std::string cannotSaveMessage(std::string_view fileName, int systemError, bool fileKept) {
    std::string text = "无法保存" + quoted(fileName) + "：" + systemErrorInChinese(systemError);
    if (fileKept)
        text += "\n原来的文件没有改变。";
    return text;
}

std::string reportExportedMessage(std::string_view path) {
    return "计算书已导出到：\n" + std::string(path);
}

std::string recentFileEntry(int position, std::string_view name) {
    return std::to_string(position) + " " + std::string(name);
}

std::string programName(std::string_view version) {
    return std::string(desktop::kProgram) + " " + std::string(version);
}

std::string reportTimestamp(const std::tm& localTime) {
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &localTime);
    return std::string(text, length);
}

std::string pageFooter(int page, int pages) {
    return "第 " + std::to_string(page) + " 页 共 " + std::to_string(pages) + " 页";
}

std::string_view userGuide() {
    return kUserGuideHtml;
}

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
