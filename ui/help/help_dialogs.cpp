// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/help_dialogs.h"

#include "ui/forms/input_window.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#ifndef SETTLEMENT_VERSION
#error "SETTLEMENT_VERSION must be defined by the build"
#endif

namespace settlement::ui {

namespace {

const QString kUserGuide = QStringLiteral(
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
    "计算结果窗口中 Ctrl+C 复制，Ctrl+A 全选；Esc 或 Ctrl+W 关闭应力分布图。</p>");

} // namespace

void showUserGuide(QWidget* parent) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("使用说明"));
    dialog.resize(640, 560);
    auto* text = new QTextBrowser(&dialog);
    text->setObjectName(QStringLiteral("userGuide"));
    text->setHtml(kUserGuide);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("关闭"));
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(text);
    layout->addWidget(buttons);
    dialog.exec();
}

void showAbout(QWidget* parent) {
    QMessageBox::about(parent, QStringLiteral("关于"),
                       QStringLiteral("<h3>%1</h3>"
                                      "<p>settlement %2</p>"
                                      "<p>按分层总和法计算矩形浅基础的最终固结沉降量。</p>"
                                      "<p>本程序是自由软件，按 GNU 通用公共许可证第3版或更高版本"
                                      "（GPL-3.0-or-later）发布，不提供任何担保；许可证全文见 "
                                      "/usr/share/doc/settlement/copyright。</p>"
                                      "<p>文档：“帮助”→“使用说明”（F1）；手册页 man settlement 和 "
                                      "man settlement-cli；示例计算文件在 "
                                      "/usr/share/doc/settlement/examples。</p>")
                           .arg(InputWindow::kCaption, QStringLiteral(SETTLEMENT_VERSION)));
}

} // namespace settlement::ui
