// The file summary lists the files a writer left in the shared slots, skipping empty slots, and
// clears the slots however it is closed.

#include "DialogosDePrueba.h"
#include "FRMSoporteMagneticoResumen.h"
#include "NumerosYParametros.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Fills the first and the last slot by hand, lets the constructor read them and compares the rows.
// The name at index k goes with the description at 50 + k and the count at k, so 1 pairs with 51
// and 50 with 100. Using 50 catches a loop that ends one slot early.
TEST(SoporteMagneticoResumen, ListaLosArchivosDeLasCasillas)
{
    DialogosDePrueba dialogos;
    using RutinasGenerales::ParametrosEntero;
    using RutinasGenerales::ParametrosTexto;
    RutinasGenerales::LimpioParametros();
    ParametrosTexto[1] = QStringLiteral("RECE2024040001000111.TXT");
    ParametrosTexto[51] = QStringLiteral("Facturación Electrónica (R.E.C.E. V3.0)");
    ParametrosEntero[1] = 3;
    ParametrosTexto[50] = QStringLiteral("ULTIMO.TXT");
    ParametrosTexto[100] = QStringLiteral("El último");
    ParametrosEntero[50] = 0;
    FRMSoporteMagneticoResumen d;
    // The slots are cleared while the dialog is still alive. The rows checked next must therefore
    // come from texts the constructor took over, not from the shared arrays read again later.
    RutinasGenerales::LimpioParametros();
    ASSERT_EQ(d.Tabla()->rowCount(), 2);
    EXPECT_EQ(d.Tabla()->item(0, 0)->text(), QStringLiteral("RECE2024040001000111.TXT"));
    EXPECT_EQ(d.Tabla()->item(0, 1)->text(),
              QStringLiteral("Facturación Electrónica (R.E.C.E. V3.0)"));
    EXPECT_EQ(d.Tabla()->item(0, 2)->text(), QStringLiteral("3"));
    EXPECT_EQ(d.Tabla()->item(1, 1)->text(), QStringLiteral("El último"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Soporte Magnético Archivos Generados"));
    // Shown, every column holds its texts whole.
    d.show();
    // Widths are measured once the window is exposed, after the table has been laid out on screen.
    // The comparison is strict: a column exactly as wide as its text would fail.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    const QFontMetrics letras = d.Tabla()->fontMetrics();
    for (int fila = 0; fila < d.Tabla()->rowCount(); ++fila)
        for (int columna = 0; columna < 3; ++columna)
            EXPECT_GT(d.Tabla()->columnWidth(columna),
                      letras.horizontalAdvance(d.Tabla()->item(fila, columna)->text()))
                << fila << " " << columna;
}

// Beside each count the vouchers the run left out and why; the files written empty, and what to
// set for the vouchers left out, under the list with a warning.
TEST(SoporteMagneticoResumen, DiceLosComprobantesDejadosFueraYAdvierteDeLosArchivosVacios)
{
    DialogosDePrueba dialogos;
    using RutinasGenerales::ParametrosEntero;
    using RutinasGenerales::ParametrosTexto;
    // registros goes to slot 1 and omitidos to slot 51. columna tells whether column 3 is to be
    // shown, and an empty aviso means the label under the list stays hidden.
    struct Caso
    {
        const char *nombre;
        qint32 registros, omitidos;
        bool columna;
        QString observacion, aviso;
    };
    const QString remedio = QStringLiteral(
        "Para incluirlos, marque \"Incluir en Subdiario de I.V.A.\" en sus códigos (Opciones > "
        "Comprobantes) y genere el archivo de nuevo.");
    // The cases cross a count of zero or more with vouchers left out or not. One and three left
    // out also check singular against plural. With 0 written and 1 left out, both sentences of the
    // warning appear, joined by a blank.
    const Caso casos[] = {
        {"written, none left out", 4, 0, false, {}, {}},
        {"empty, none left out",
         0,
         0,
         false,
         {},
         QStringLiteral("Atención: el archivo CITIVTA.TXT quedó vacío, sin ningún registro.")},
        {"empty, one left out", 0, 1, true,
         QStringLiteral("1 comprobante del período no incluido: su código no está en el "
                        "Subdiario de I.V.A."),
         QStringLiteral("Atención: el archivo CITIVTA.TXT quedó vacío, sin ningún registro. ") +
             remedio},
        {"written, three left out", 2, 3, true,
         QStringLiteral("3 comprobantes del período no incluidos: su código no está en el "
                        "Subdiario de I.V.A."),
         remedio}};
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        RutinasGenerales::LimpioParametros();
        ParametrosTexto[1] = QStringLiteral("CITIVTA.TXT");
        ParametrosTexto[51] = QStringLiteral("C.I.T.I. Ventas (C.I.T.I. Ventas V1.0 R2)");
        ParametrosEntero[1] = k.registros;
        ParametrosEntero[51] = k.omitidos;
        FRMSoporteMagneticoResumen d;
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        ASSERT_EQ(d.Tabla()->rowCount(), 1);
        EXPECT_EQ(d.Tabla()->isColumnHidden(3), !k.columna);
        // The cell is read even in the cases that hide column 3, so the row needs an item there
        // whether or not the column shows; without one this line would go through a null pointer.
        EXPECT_EQ(d.Tabla()->item(0, 3)->text(), k.observacion);
        EXPECT_EQ(d.LBLAviso()->isVisible(), !k.aviso.isEmpty());
        EXPECT_EQ(d.LBLAviso()->text(), k.aviso);
        if (k.columna)
            EXPECT_GT(d.Tabla()->columnWidth(3),
                      d.Tabla()->fontMetrics().horizontalAdvance(k.observacion));
        d.accept();
    }
    // The files written empty are named together.
    RutinasGenerales::LimpioParametros();
    // No count is set, so both names keep the 0 left by the clearing, and the warning turns plural
    // with the names joined by a comma. The window is not shown here, as only the label's text is
    // compared.
    ParametrosTexto[1] = QStringLiteral("RG4112V5.DAT");
    ParametrosTexto[2] = QStringLiteral("RG4112DC.DAT");
    FRMSoporteMagneticoResumen d;
    EXPECT_EQ(d.LBLAviso()->text(), QStringLiteral("Atención: los archivos RG4112V5.DAT, "
                                                   "RG4112DC.DAT quedaron vacíos, sin ningún "
                                                   "registro."));
    d.accept();
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST(SoporteMagneticoResumen, ShowsTheEntriesTrimmedAndClearsTheSlotsWhenClosed)
{
    DialogosDePrueba dialogos;
    using RutinasGenerales::ParametrosEntero;
    using RutinasGenerales::ParametrosTexto;
    // Accepting through the button and closing the window take different paths through a dialog,
    // so the same slots are filled again for each and must end up cleared by both.
    const std::pair<const char *, std::function<void(FRMSoporteMagneticoResumen &)>> cierres[] = {
        {"&Aceptar",
         [](FRMSoporteMagneticoResumen &d) {
             d.findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
         }},
        {"title bar", [](FRMSoporteMagneticoResumen &d) { d.close(); }},
    };
    for (const auto &[nombre, cierro] : cierres) {
        SCOPED_TRACE(nombre);
        RutinasGenerales::LimpioParametros();
        ParametrosTexto[1] = QStringLiteral("IVAVTA.340").leftJustified(200);
        ParametrosTexto[51] =
            QStringLiteral("AFIP Auditoria Fiscal de Sistemas").leftJustified(200);
        ParametrosEntero[1] = 0;
        // A name of 200 blanks counts as no name. Its description and its count of 7 are set on
        // purpose: a second row would show that something other than the trimmed name decides what
        // is listed.
        ParametrosTexto[2] = QString(200, QLatin1Char(' '));
        ParametrosTexto[52] = QStringLiteral("sin nombre");
        ParametrosEntero[2] = 7;
        FRMSoporteMagneticoResumen d;
        d.show();
        ASSERT_EQ(d.Tabla()->rowCount(), 1) << "an entry without a name does not exist";
        EXPECT_EQ(d.Tabla()->item(0, 0)->text(), QStringLiteral("IVAVTA.340"));
        EXPECT_EQ(d.Tabla()->item(0, 1)->text(),
                  QStringLiteral("AFIP Auditoria Fiscal de Sistemas"));
        EXPECT_EQ(d.Tabla()->item(0, 2)->text(), QStringLiteral("0"));
        EXPECT_EQ(d.Tabla()->item(0, 2)->textAlignment(), int(Qt::AlignCenter));
        EXPECT_EQ(d.Tabla()->horizontalHeaderItem(2)->textAlignment(), int(Qt::AlignCenter));
        cierro(d);
        ASSERT_TRUE(QTest::qWaitFor([&d] { return !d.isVisible(); }));
        // The loop takes in index 0 and the two arrays this test never writes, so closing has to
        // leave the whole shared block empty, not just the slots the dialog listed.
        for (std::size_t k = 0; k < RutinasGenerales::kParametros; ++k) {
            EXPECT_TRUE(ParametrosTexto[k].isEmpty()) << k;
            EXPECT_EQ(ParametrosEntero[k], 0) << k;
            EXPECT_EQ(RutinasGenerales::ParametrosNumero[k], 0) << k;
            EXPECT_EQ(RutinasGenerales::ParametrosSimple[k], 0) << k;
        }
    }
}

} // namespace
