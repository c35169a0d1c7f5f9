// The window system's message boxes show the program's texts as they are.

#include "Dialogos.h"
#include "VentanasDePrueba.h"

#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

TEST(Dialogos, ATextThatLooksLikeMarkupIsShownAsPlainText)
{
    Dialogos::instalar(nullptr);
    Qt::TextFormat formato = Qt::RichText;
    QString mostrado;
    alMostrarse<QMessageBox>([&](QMessageBox *caja) {
        formato = caja->textFormat();
        mostrado = caja->text();
        caja->button(QMessageBox::No)->click();
    });
    const QString texto = QStringLiteral("Cliente <b>O'Neil</b> & <a href=\"x\">Cía</a>");
    const Dialogos::Respuesta r =
        Dialogos::MsgBox(texto, Dialogos::Icono::Pregunta, QStringLiteral("Clientes"),
                         Dialogos::Botones::SiNo, Dialogos::Respuesta::Si);
    EXPECT_EQ(formato, Qt::PlainText);
    EXPECT_EQ(mostrado, texto);
    EXPECT_EQ(r, Dialogos::Respuesta::No);
}

} // namespace
