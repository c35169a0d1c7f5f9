// The window system's message boxes show the program's texts as they are, and Qt's own texts
// in Spanish.

#include "Dialogos.h"
#include "Traducciones.h"
#include "VentanasDePrueba.h"

#include <QDialog>
#include <QLocale>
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

// A box shown while a dialog waits modally belongs to that dialog, and shows over it, even when
// the window system holds another window as the active one (no window manager raised the
// dialog).
TEST(Dialogos, LaCajaDeUnDialogoModalEsSuya)
{
    Dialogos::instalar(nullptr);
    QDialog dialogo;
    QWidget otra;
    QWidget *duenio = nullptr;
    alMostrarse<QDialog>([&](QDialog *d) {
        otra.show();
        QApplication::setActiveWindow(&otra);
        alMostrarse<QMessageBox>([&](QMessageBox *caja) {
            duenio = caja->parentWidget();
            caja->button(QMessageBox::Ok)->click();
        });
        Dialogos::MsgBox(QStringLiteral("Contraseña incorrecta."), Dialogos::Icono::Informacion,
                         QStringLiteral("Ingreso"));
        d->reject();
    });
    dialogo.exec();
    EXPECT_EQ(duenio, &dialogo);
}

TEST(Dialogos, LosBotonesDeQtHablanEspanolEnCualquierIdioma)
{
    Dialogos::instalar(nullptr);
    // The workstation speaks another language; the system's texts are Spanish all the same.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_TRUE(Traducciones::InstaloQt());
    EXPECT_TRUE(Traducciones::InstaloQt()) << "a second call changes nothing";
    QStringList botones;
    alMostrarse<QMessageBox>([&](QMessageBox *caja) {
        for (QAbstractButton *b : caja->buttons())
            botones << b->text();
        caja->button(QMessageBox::Cancel)->click();
    });
    Dialogos::MsgBox(QStringLiteral("¿Seguro?"), Dialogos::Icono::Pregunta, QString(),
                     Dialogos::Botones::SiNoCancelar);
    botones.sort();
    EXPECT_EQ(botones, QStringList({QStringLiteral("&No"), QStringLiteral("&Sí"),
                                    QStringLiteral("Cancelar")}));
}

// A program with windows whose start forgot the window system's boxes must not answer a
// question nobody saw with its default button: it stops, saying why.
TEST(Dialogos, SinLasCajasDelSistemaUnProgramaConVentanasSeDetieneEnVezDeResponder)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Dialogos::instalar(nullptr);
            Dialogos::instalarDelSistema(nullptr);
            Dialogos::MsgBox(QStringLiteral("¿Borro el cliente?"), Dialogos::Icono::Pregunta,
                             QStringLiteral("Clientes"), Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::Si);
        },
        "no se instalaron");
}

} // namespace
