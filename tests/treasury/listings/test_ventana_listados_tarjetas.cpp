// The card coupon listings window on each engine: what each listing enables, the checks of the
// projection with their messages and focus, and a run through the output options into a text
// file, also stopped with Escape.

#include "EditFecha.h"
#include "FRMListTarjetas.h"
#include "FocoDePrueba.h"
#include "ListaOpciones.h"
#include "PruebaListadosTarjetas.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Adds nothing to the shared fixture and only gives the window's tests a suite name of their own.
class VentanaListadosTarjetas : public PruebaListadosTarjetas
{
};

TEST_P(VentanaListadosTarjetas, EachListingEnablesTheFieldsItReads)
{
    FRMListTarjetas v;
    // Both rows run on the same window, so the second one starts from the state the first left and
    // also proves that the projection's frames are turned off again.
    const struct
    {
        int opcion;
        bool presentacion;
        const char *titulo;
    } casos[] = {{0, false, "Proyección Financiera"}, {1, true, "Listado de Presentación"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.titulo);
        // Currency 1 is chosen before the listing so that a reset can be seen: listing 0 must
        // leave it at 1, while listing 1 must bring it back to 0.
        v.OPTMoneda->setListIndex(1);
        v.OPTListado->setListIndex(c.opcion);
        EXPECT_EQ(v.Presentacion(), c.presentacion);
        EXPECT_EQ(v.Titulo(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(v.FRAMoneda->isEnabled(), !c.presentacion);
        EXPECT_EQ(v.FRAProyeccion->isEnabled(), !c.presentacion);
        EXPECT_EQ(v.FRAFecha->isEnabled(), c.presentacion);
        EXPECT_EQ(v.CHKDetalle->isEnabled(), c.presentacion);
        EXPECT_EQ(v.OPTMoneda->ListIndex(), c.presentacion ? 0 : 1)
            << "the presentation lists both currencies";
        EXPECT_EQ(v.SPNNivel->maximum(), 3);
    }
}

TEST_P(VentanaListadosTarjetas, TheProjectionRefusesWithTheMessageAndTheFocusOnTheField)
{
    // Each row leaves one thing wrong, so the message can only come from that field. The empty
    // braces make a null QDate, and the second row has a good date because the date is checked on
    // its own in the first.
    const struct
    {
        const char *nombre;
        QDate referencia;
        const char *analisis;
        const char *mensaje, *foco;
    } casos[] = {
        {"no reference date", {}, "02", "Fecha de Referencia Inválida", "TXTFechaRef"},
        {"no such analysis type", {2026, 4, 1}, "09", "Tipo de Análisis No Existe", "TXTAnalisis"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        FRMListTarjetas v;
        ASSERT_TRUE(FocoDePrueba::Activa(v));
        v.TXTFechaRef->setValor(c.referencia);
        v.TXTAnalisis->setText(QString::fromLatin1(c.analisis));
        // The focus starts on the button, so finding it on the field afterwards proves that the
        // refusal moved it.
        v.CMDAceptar()->setFocus();
        // Forgets earlier messages, so the count of one below belongs to this call alone.
        dialogos.olvido();
        v.Aceptar();
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados()[0].texto, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(dialogos.mostrados()[0].titulo, QString::fromUtf8("Proyección Financiera"));
        // The focus may change only once events are processed, so it is polled. The null check
        // covers the moments when no widget holds it.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return QApplication::focusWidget() != nullptr &&
                   QApplication::focusWidget()->objectName() == QLatin1String(c.foco);
        }));
    }
}

TEST_P(VentanaListadosTarjetas, ARunListsIntoTheFileAndEnds)
{
    FRMListTarjetas v;
    v.TXTFechaRef->setValor(QDate(2026, 4, 1));
    v.TXTAnalisis->setText(QStringLiteral("2"));
    const QString archivo = m_dir.filePath(QStringLiteral("ventana"));
    // The answer must be in place before the click, which runs the listing to its end: the file is
    // read right after it. The path goes without extension and the file appears with ".txt".
    ListadoDePrueba::RespondoSalida(archivo);
    dialogos.olvido();
    v.CMDAceptar()->click();
    QFile f(archivo + QStringLiteral(".txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Splitting on the CR LF pair compares the line endings too, since a lone LF would leave two
    // lines joined.
    QStringList l = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    QStringList esperadas =
        QString::fromLatin1(esperado("tarjetas_proyeccion.txt")).split(QStringLiteral("\r\n"));
    // The listing date is the output options' own, today.
    ASSERT_GT(l.size(), 2);
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("Fecha : ")));
    // Copies the expected date line over the real one so the rest can be compared whole. value()
    // gives an empty string, not an invalid access, if the expected file is too short.
    l[1] = esperadas.value(1);
    EXPECT_EQ(l, esperadas);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto, QStringLiteral("Proceso Terminado"));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QString::fromUtf8("Proyección Financiera"));
}

TEST_P(VentanaListadosTarjetas, EscapeDuringTheRunAsksAndOnlyAYesInterruptsIt)
{
    for (const auto respuesta : {Dialogos::Respuesta::Si, Dialogos::Respuesta::No}) {
        SCOPED_TRACE(respuesta == Dialogos::Respuesta::Si ? "Si" : "No");
        FRMListTarjetas v;
        v.show();
        v.TXTFechaRef->setValor(QDate(2026, 4, 1));
        v.TXTAnalisis->setText(QStringLiteral("2"));
        const std::optional<QByteArray> l =
            escapo(v, respuesta, QString::fromUtf8("Proyección Financiera"));
        // The optional holds the listing only when the run was allowed to finish, so a Yes must
        // leave it empty.
        EXPECT_EQ(l.has_value(), respuesta == Dialogos::Respuesta::No);
        if (l)
            EXPECT_TRUE(l->contains("TOTAL GENERAL")) << "the run went on to its end";
    }
}

TMOX_MOTORES_DE_PRUEBA(VentanaListadosTarjetas);

} // namespace
