// The print run of a wholesale voucher on each engine: its copies through their formats to a
// direct printer's port and to the PDF printer, the pages and carried totals, the copies per
// customer and row, reprints, the number taken after printing, the mailed copies, and the
// credit-invoice documents of an invoice.

#include "../common/DatosGeneralesDePrueba.h"
#include "ArchivoUsuarios.h"
#include "CamposImpresionFactura.h"
#include "ClsArticulo.h"
#include "Conexiones.h"
#include "ConsultaGestion.h"
#include "Correo.h"
#include "CorreoDeVentas.h"
#include "DatosGenerales.h"
#include "EnvioMailMAPI.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "FRMSalida.h"
#include "FacturaDePrueba.h"
#include "ImpresionDePrueba.h"
#include "ImpresionFactura.h"
#include "ImpresionFacturaCredito.h"
#include "ImpresorasEstacion.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselNumeracion.h"
#include "ServidorSmtpDePrueba.h"
#include "TablasFilas.h"
#include "TextoComentario.h"
#include "TextoDePdf.h"
#include "VentanasDePrueba.h"

#include <QFile>
#include <QJsonObject>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>

#include <gtest/gtest.h>

namespace {

using namespace SesionFacturacion;
using namespace ImpresionDePrueba;

// Compares the raw bytes of the job with a layout built by hand, so a shift of one column or one
// extra line end fails here. The invoice is 2 x 100 plus 1 x 50, a net of 250.00, which with 21 %
// VAT gives the 302,50 of the foot.
TEST_P(ImpresionDeFactura, UnaFacturaYSuRemitoLleganAlPuertoTalComoSeArmaron)
{
    copia(QStringLiteral("01"), Copia(QStringLiteral("ORIGINAL")));
    // The second argument false makes this an unpriced row, which the run prints as a delivery
    // note.
    copia(QStringLiteral("02"), Copia(QStringLiteral("REMITO"), false));
    DatosPosteo d = factura();
    PedidoImpresion pedido;
    pedido.imprimeRemito = true;
    pedido.numeroRemito = QStringLiteral("000100000007");
    ResultadoCorrida resultado;
    const QByteArray recibido = imprimo(d, pedido, &resultado);

    const QByteArray total =
        renglon({{19, QStringLiteral("Total:")}, {26, QStringLiteral("    302,50")}}, 35);
    // The second number given to renglon is the width the line is sent with. In the header the
    // number starts at column 25 and has 13 characters, so the line ends at 37; the third line
    // ends at the letter in column 25. The empty entry after it is the gap between header and
    // items.
    const QByteArray valorizada = trabajo({
        renglon({{1, QStringLiteral("Ferreteria Sur")}, {25, QStringLiteral("0001-00000001")}}, 37),
        renglon({{1, QStringLiteral("Cliente Uno")}, {25, QStringLiteral("Hoja 1 de 1.")}}, 37),
        renglon({{1, QStringLiteral("ORIGINAL")}, {25, QStringLiteral("A")}}, 25),
        {},
        renglon({{1, QStringLiteral("A1")},
                 {6, QStringLiteral("Articulo A1")},
                 {19, QStringLiteral("  2,00")},
                 {26, QStringLiteral("    200,00")}},
                35),
        renglon({{1, QStringLiteral("A2")},
                 {6, QStringLiteral("Articulo A2")},
                 {19, QStringLiteral("  1,00")},
                 {26, QStringLiteral("     50,00")}},
                35),
        total,
        {}, // the company's name was printed: the final line is blank
        {},
    });
    // The delivery note shows its own number and letter and the quantities, with no amount.
    const QByteArray remito = trabajo({
        renglon({{1, QStringLiteral("Ferreteria Sur")}, {25, QStringLiteral("0001-00000007")}}, 37),
        renglon({{1, QStringLiteral("Cliente Uno")}, {25, QStringLiteral("Hoja 1 de 1.")}}, 37),
        renglon({{1, QStringLiteral("REMITO")}, {25, QStringLiteral("R")}}, 25),
        {},
        renglon({{1, QStringLiteral("A1")},
                 {6, QStringLiteral("Articulo A1")},
                 {19, QStringLiteral("  2,00")}},
                35),
        renglon({{1, QStringLiteral("A2")},
                 {6, QStringLiteral("Articulo A2")},
                 {19, QStringLiteral("  1,00")}},
                35),
        renglon({{19, QStringLiteral("Total:")}}, 35),
        {},
        {},
    });
    // Joining the two jobs also checks their order, the invoice from row 01 and then the delivery
    // note from row 02, with no byte before, between or after them.
    EXPECT_EQ(recibido, valorizada + remito);

    EXPECT_FALSE(resultado.abortada);
    EXPECT_EQ(resultado.numeroRemito, QStringLiteral("000100000007"));
    // One question covers both papers: it comes once at the end of the pass and not after each
    // row.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().texto, QStringLiteral("Impresión Correcta ?"));
}

TEST_P(ImpresionDeFactura, ElPdfDeLaFacturaSeLeeConSuNumeroClienteRenglonesYTotal)
{
    const QString carpeta = definoPdfAutomatico(QStringLiteral("PDF Ventas"));
    Copia original(QStringLiteral("ORIGINAL"));
    // The copy row points to station printer "02" in place of the direct port, so the output goes
    // to a PDF file in the folder that definoPdfAutomatico returns.
    original.impresora = QStringLiteral("02");
    copia(QStringLiteral("01"), original);
    DatosPosteo d = factura();
    // Called directly and not through imprimo, because this run sends nothing to the port and the
    // result is read from the file.
    ImprimoComprobante(d, {}, m_servicios);

    // The document is named after the customer, the number and the code.
    const QString pdf = carpeta + QStringLiteral("CC0000001-000100000001-FA.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    const QStringList texto = TextoDePdf(pdf).split(QLatin1Char('\n'));
    // Looks for one line of the PDF text that holds the parts in the given order. Each search
    // starts where the previous part was found, so "A1" followed by "Articulo A1" needs the code
    // in front of the description: with the description alone, "A1" would be found at its end and
    // the second search would fail. The spacing between parts is left out of the check, as text
    // taken from a PDF need not keep the columns.
    const auto hay = [&texto](const QStringList &partes) {
        return std::any_of(texto.begin(), texto.end(), [&partes](const QString &l) {
            qsizetype desde = 0;
            for (const QString &p : partes)
                if ((desde = l.indexOf(p, desde)) < 0)
                    return false;
            return true;
        });
    };
    EXPECT_TRUE(hay({QStringLiteral("Ferreteria Sur"), QStringLiteral("0001-00000001")}));
    EXPECT_TRUE(hay({QStringLiteral("Cliente Uno"), QStringLiteral("Hoja 1 de 1.")}));
    EXPECT_TRUE(hay({QStringLiteral("A1"), QStringLiteral("Articulo A1"), QStringLiteral("2,00"),
                     QStringLiteral("200,00")}));
    EXPECT_TRUE(
        hay({QStringLiteral("A2"), QStringLiteral("Articulo A2"), QStringLiteral("50,00")}));
    EXPECT_TRUE(hay({QStringLiteral("Total:"), QStringLiteral("302,50")}));
}

// The item area has a fixed number of lines, and the carried total takes one of them at the foot
// of a page that goes on and one at the head of a page that continues. With 10 lines a first page
// holds 9 items and a middle page 8, while the last one loses just the line at its head.
TEST_P(ImpresionDeFactura, LasHojasLlevanElTransporteYElPieVaEnLaUltima)
{
    struct Caso
    {
        // A porHoja of 0 sets no limit: the 12 items go on one page and the area is not filled up
        // with blank lines.
        int items, porHoja;
        QList<int> porPagina; // item lines printed on each page
    };
    // 24 items over 10 lines go as 9 + 8 + 7 and 25 as 9 + 8 + 8. Exactly 10 items fit on one
    // page: no carried line is needed there, so the limit must not open a second page.
    const Caso casos[] = {{24, 10, {9, 8, 7}}, {25, 10, {9, 8, 8}}, {12, 0, {12}}, {10, 10, {10}}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.items);
        // The copy rows of the previous case go first, since row 01 is written again with another
        // number of lines per page.
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141%'"));
        Copia c(QStringLiteral("ORIGINAL"));
        c.porHoja = caso.porHoja;
        // Without a header gap the first item line, or the carried total, comes straight after the
        // three header lines. The offset of 3 further down depends on this.
        c.cabecera = 0;
        c.pie = 1;
        copia(QStringLiteral("01"), c);
        DatosPosteo d = factura();
        d.lineas.Limpio();
        for (int i = 0; i < caso.items; ++i)
            FacturaDePrueba::Linea(d, i, QStringLiteral("A1"), 1, 10);
        // The lines were replaced after factura() had computed its totals, so these must be
        // computed again before printing.
        totalizo(d);
        const QStringList lineas = renglones(imprimo(d));

        const int hojas = int(caso.porPagina.size());
        // The carried total of 10.00 for every item line before it, on both sides of a break.
        int antes = 0;
        // Where the search for the next page's header starts. It moves past the items of the page
        // just checked, otherwise the header of page 1 would be found again.
        int desde = 0;
        for (int p = 0; p < hojas; ++p) {
            SCOPED_TRACE(p);
            // On a QStringList, indexOf with a regular expression wants the whole line to match,
            // hence the trailing ".*" that covers the number printed to the right of the company's
            // name.
            const int cabeza =
                int(lineas.indexOf(QRegularExpression(QStringLiteral("^Ferreteria Sur.*"),
                                                      QRegularExpression::NoPatternOption),
                                   desde));
            ASSERT_GE(cabeza, 0);
            // The page count is already right on page 1, so the run has to know how many pages
            // there will be before it prints the first line.
            EXPECT_TRUE(lineas[cabeza + 1].contains(
                QStringLiteral("Hoja %1 de %2.").arg(p + 1).arg(hojas)));
            int n = cabeza + 3;
            if (p > 0) {
                // The carried amount covers the pages before this one: after 9 items of 10.00 page
                // 2 opens with 90,00, and after 9 + 8 page 3 opens with 170,00.
                EXPECT_EQ(lineas[n],
                          QString::fromLatin1(renglon(
                              {{6, QStringLiteral("Transporte")},
                               {26, QStringLiteral("%1,00").arg(antes * 10).rightJustified(10)}},
                              35)));
                ++n;
            }
            for (int i = 0; i < caso.porPagina[p]; ++i, ++n)
                EXPECT_TRUE(lineas[n].startsWith(QStringLiteral("A1   Articulo A1"))) << n;
            antes += caso.porPagina[p];
            if (p + 1 < hojas) {
                // After the last item of a page that goes on, n stands on the carried line at its
                // foot.
                EXPECT_TRUE(lineas[n].contains(QStringLiteral("Transporte")));
                // The foot of a page that goes on keeps only its repeated entries.
                EXPECT_FALSE(lineas[n + 1].contains(QStringLiteral("Total:")));
            } else {
                // The item area is filled up to the lines of the page, then the foot.
                const int area =
                    caso.porHoja == 0 ? 0 : caso.porHoja - (p > 0 ? 1 : 0) - caso.porPagina[p];
                for (int i = 0; i < area; ++i, ++n)
                    EXPECT_TRUE(lineas[n].trimmed().isEmpty()) << n;
                EXPECT_TRUE(lineas[n].contains(QStringLiteral("Total:"))) << n;
            }
            desde = n;
        }
        // The name comes once per page header, so this count also shows that no extra page was
        // printed after the foot.
        EXPECT_EQ(cuantas(lineas, QStringLiteral("Ferreteria Sur")), hojas);
    }
}

// The number of papers is the customer's copies times the row's: COPIASFACT for a priced row and
// COPIASREM for a delivery-note row. Three conditions suppress the delivery note whatever these
// numbers are: items that came from a delivery note, a cash condition and an electronic voucher.
TEST_P(ImpresionDeFactura, LasCopiasSonLasDelClientePorLasDeLaFila)
{
    struct Caso
    {
        const char *nombre;
        int copiasFact, copiasRem, copiasFila;
        QString origen;
        QString saldoCero;
        bool electronico;
        int originales, remitos;
    };
    // In the first case 3 x 2 gives 6 originals and 1 x 2 gives 2 delivery notes. In the second, 0
    // x 2 prints no original and the delivery notes still come out, so the two counts are
    // independent. The last three have one copy on both sides, so the 0 in the last column comes
    // from the rule of the case and not from the product.
    const Caso casos[] = {
        {"tres del cliente por dos de la fila", 3, 1, 2, {}, QStringLiteral("N"), false, 6, 2},
        {"ninguna del cliente", 0, 1, 2, {}, QStringLiteral("N"), false, 0, 2},
        {"hecha de un remito", 1, 1, 1, QStringLiteral("FR"), QStringLiteral("N"), false, 1, 0},
        {"de contado", 1, 1, 1, {}, QStringLiteral("S"), false, 1, 0},
        {"electronica", 1, 1, 1, {}, QStringLiteral("N"), true, 1, 0},
    };
    DatosGenerales.UsarWS = QStringLiteral("S");
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141%'"));
        // The update has no WHERE clause, so it holds for whichever customer factura() bills.
        ejecuto(QStringLiteral("UPDATE CLIENTES SET COPIASFACT=%1, COPIASREM=%2")
                    .arg(caso.copiasFact)
                    .arg(caso.copiasRem));
        Copia original(QStringLiteral("ORIGINAL"));
        original.copias = caso.copiasFila;
        Copia remito(QStringLiteral("REMITO"), false);
        remito.copias = caso.copiasFila;
        // An electronic voucher prints the copies of kind "CE".
        const QString tipo = caso.electronico ? QStringLiteral("CE") : QStringLiteral("FC");
        // Both rows are written under the kind of the case alone. A run that looked for "FC" rows
        // on an electronic voucher would find none, and the expected count of 1 original would
        // fail.
        copia(QStringLiteral("01"), original, tipo);
        copia(QStringLiteral("02"), remito, tipo);
        DatosPosteo d = factura();
        d.comprobante.origenItems = caso.origen;
        d.condicion.saldoCero = caso.saldoCero;
        d.comprobante.comprobanteElectronico = caso.electronico;
        const QStringList lineas = renglones(imprimo(d));
        EXPECT_EQ(cuantas(lineas, QStringLiteral("ORIGINAL")), caso.originales);
        EXPECT_EQ(cuantas(lineas, QStringLiteral("REMITO")), caso.remitos);
    }
}

TEST_P(ImpresionDeFactura, CadaNoAImpresionCorrectaReimprimeTodoConElControlSiguiente)
{
    // Field A47 gets 12 columns, enough for the 8 digits of the control number, the slash and the
    // number of the pass.
    formato(u'2', QStringLiteral("C"), {campo(u'1', 1, QStringLiteral("A47"), 12)});
    // Format 1, the one the copy row prints with, is emptied and then receives the row just
    // written for format 2. Its whole output is then the line with the control number, which keeps
    // the printed lines easy to tell apart.
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI6411%'"));
    ejecuto(QStringLiteral("UPDATE TABLAS SET CLAVE='SI6411C001' WHERE CLAVE='SI6412C001'"));
    copia(QStringLiteral("01"), Copia(QStringLiteral("ORIGINAL")));
    DatosPosteo d = factura();
    // The answers are used in order: two refusals and one acceptance make three passes.
    dialogos.respondo(Dialogos::Respuesta::No);
    dialogos.respondo(Dialogos::Respuesta::No);
    dialogos.respondo(Dialogos::Respuesta::Si);
    ResultadoCorrida resultado;
    const QStringList lineas = renglones(imprimo(d, {}, &resultado));

    // This has to stop the test if the number is missing, because startsWith with an empty string
    // is true for any line and the loop below would collect them all.
    ASSERT_EQ(resultado.numeroControl.size(), 8);
    QStringList controles;
    for (const QString &l : lineas)
        if (l.startsWith(resultado.numeroControl))
            controles << l.trimmed();
    // The control number stays the same across the passes, and the suffix counts them from 0. Two
    // refusals end at "/2", which agrees with the 2 reprints recorded in the voucher.
    EXPECT_EQ(controles, (QStringList{resultado.numeroControl + QStringLiteral("/0"),
                                      resultado.numeroControl + QStringLiteral("/1"),
                                      resultado.numeroControl + QStringLiteral("/2")}));
    EXPECT_EQ(d.confirmacion.reimpresiones, 2);
    EXPECT_EQ(dialogos.mostrados().size(), 3);
}

// The form carries its own preprinted number, so the run prints first and asks afterwards which
// number was used. It goes on asking until it gets one that it can take.
TEST_P(ImpresionDeFactura, ElNumeroTomadoAlImprimirRechazaUnoUsadoHastaUnoLibre)
{
    copia(QStringLiteral("01"), Copia(QStringLiteral("ORIGINAL")));
    numeroPreimpresoConUnoUsado();
    DatosPosteo d = factura();
    // factura() brings a number already, and it has to go for the voucher to be printed without
    // one.
    d.confirmacion.numeroComprobante.clear();
    // The answers to the successive requests: an empty one, number 5, which is already used, and
    // number 6, which is free and also gives the last number of the range. The first two are
    // refused, so three requests are expected.
    m_numeros = {{},
                 {QStringLiteral("0001"), QStringLiteral("00000005"), {}},
                 {QStringLiteral("0001"), QStringLiteral("00000006"), QStringLiteral("00000006")}};
    ResultadoCorrida resultado;
    const QStringList lineas = renglones(imprimo(d, {}, &resultado));

    // Printed without its number, numbered afterwards.
    EXPECT_TRUE(lineas.first().startsWith(QStringLiteral("Ferreteria Sur")));
    EXPECT_EQ(lineas.first().trimmed(), QStringLiteral("Ferreteria Sur"));
    ASSERT_EQ(m_pedidos.size(), 3);
    EXPECT_EQ(m_pedidos[0].tipo, QStringLiteral("FC"));
    EXPECT_EQ(m_pedidos[0].letra, QStringLiteral("A"));
    EXPECT_EQ(m_pedidos[0].sucursal, QStringLiteral("0001"));
    // No sheet count is passed with the request in this run.
    EXPECT_EQ(m_pedidos[0].hojas, 0);
    EXPECT_EQ(d.confirmacion.numeroComprobante, QStringLiteral("000100000006"));
    EXPECT_EQ(d.confirmacion.numeroHasta, QStringLiteral("00000006"));
    // The control row was written before the number was known, so the run must go back to it and
    // store the number, or the printed paper could not be traced to its voucher.
    Recordset rst;
    ASSERT_TRUE(RutinasBaseDatos::AbroRecordsetGestion(
        rst, QStringLiteral("SELECT COMPROBANTE FROM CONTROL WHERE CONTROL=?"),
        {resultado.numeroControl.toInt()}));
    EXPECT_EQ(rst.Texto(QStringLiteral("COMPROBANTE")).trimmed(), QStringLiteral("000100000006"));
}

// A company whose numbering switch was never written is numbered by the print run, as the
// confirmation leaves it: the number is asked after printing instead of leaving a printed
// voucher without one, which could not be stored.
TEST_P(ImpresionDeFactura, SinLaLlaveDeNumeracionEscritaElNumeroSePideAlImprimir)
{
    // A blank and an empty string are both tried, since either can be what is read for a switch
    // that has no value.
    for (const char *llave : {" ", ""}) {
        SCOPED_TRACE(std::string("\"") + llave + '"');
        ejecuto(QStringLiteral("DELETE FROM CONTROL"));
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141%'"));
        // The requests pile up across the two rounds of the loop. Without clearing them the second
        // round would count 2 and look at the request of the first.
        m_pedidos.clear();
        DatosGenerales.VariosPre = QLatin1String(llave);
        DatosGenerales.FactNum = QStringLiteral("N");
        copia(QStringLiteral("01"), Copia(QStringLiteral("ORIGINAL")));
        DatosPosteo d = factura();
        d.confirmacion.numeroComprobante.clear();
        m_numeros = {{QStringLiteral("0001"), QStringLiteral("00000009"), {}}};
        ResultadoCorrida resultado;
        imprimo(d, {}, &resultado);
        EXPECT_FALSE(resultado.abortada);
        // Exactly one request: the first answer is valid, so it must not be asked again. The
        // assertion also protects the access to element 0 in the next lines.
        ASSERT_EQ(m_pedidos.size(), 1);
        EXPECT_EQ(m_pedidos[0].tipo, QStringLiteral("FC"));
        EXPECT_EQ(d.confirmacion.numeroComprobante, QStringLiteral("000100000009"));
    }
}

// An output that cannot be opened ends the run before its two closing steps, the question about
// the print and the request for a number. Both switches are set to "N" so that a run that did not
// stop would ask for the number and be noticed.
TEST_P(ImpresionDeFactura, UnaSalidaQueNoAbreTerminaLaCorridaSinPreguntarNiNumerar)
{
    DatosGenerales.VariosPre = QStringLiteral("N");
    DatosGenerales.FactNum = QStringLiteral("N");
    Copia original(QStringLiteral("ORIGINAL"));
    original.impresora = QStringLiteral("07"); // not defined
    copia(QStringLiteral("01"), original);
    DatosPosteo d = factura();
    const ResultadoCorrida resultado = ImprimoComprobante(d, {}, m_servicios);
    EXPECT_TRUE(resultado.abortada);
    EXPECT_TRUE(m_pedidos.isEmpty());
    // Nothing was issued: the run's control row goes with it, and the next Accept's run writes
    // its own.
    EXPECT_TRUE(resultado.numeroControl.isEmpty());
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("CONTROL")), 0);
    // Other messages may appear here, for example about the output itself, so the test rules out
    // the question alone and sets no count.
    for (const Dialogos::Mensaje &m : dialogos.mostrados())
        EXPECT_NE(m.texto, QStringLiteral("Impresión Correcta ?"));
}

// The second row's output does not open after the first row went to paper: the printed form
// keeps the run's control row.
TEST_P(ImpresionDeFactura, UnaSalidaQueNoAbreTrasUnaCopiaImpresaConservaElControl)
{
    DatosGenerales.VariosPre = QStringLiteral("N");
    DatosGenerales.FactNum = QStringLiteral("N");
    // Row 01 goes to the working port and row 02 to a printer that does not exist, so the failure
    // comes when there is already a paper out.
    copia(QStringLiteral("01"), Copia(QStringLiteral("ORIGINAL")));
    Copia duplicado(QStringLiteral("DUPLICADO"));
    duplicado.impresora = QStringLiteral("07"); // not defined
    copia(QStringLiteral("02"), duplicado);
    DatosPosteo d = factura();
    ResultadoCorrida resultado;
    const QStringList lineas = renglones(imprimo(d, {}, &resultado));
    // The run counts as aborted although one copy was printed, and no number is asked for that
    // copy.
    EXPECT_TRUE(resultado.abortada);
    EXPECT_EQ(cuantas(lineas, QStringLiteral("ORIGINAL")), 1);
    EXPECT_EQ(cuantas(lineas, QStringLiteral("DUPLICADO")), 0);
    EXPECT_TRUE(m_pedidos.isEmpty());
    // The opposite of the run that printed nothing: here the number is returned and its row stays
    // in CONTROL, because the paper in the user's hands may show it.
    EXPECT_FALSE(resultado.numeroControl.isEmpty());
    EXPECT_EQ(FilasDe(*ConexionGestion, QStringLiteral("CONTROL")), 1);
}

// The delivery note needs its number before it is printed, as it goes on the paper, while the
// invoice gets its own after printing. The delivery note's request therefore comes first although
// its row is the last of the three.
TEST_P(ImpresionDeFactura, ElRemitoQueSaleConLaFacturaPideSuNumeroUnaVezPorPasada)
{
    DatosGenerales.VariosPre = QStringLiteral("N");
    DatosGenerales.FactNum = QStringLiteral("N");
    copia(QStringLiteral("01"), Copia(QStringLiteral("ORIGINAL")));
    copia(QStringLiteral("02"), Copia(QStringLiteral("DUPLICADO")));
    copia(QStringLiteral("03"), Copia(QStringLiteral("REMITO"), false));
    DatosPosteo d = factura();
    // The request asks for the delivery note but leaves numeroRemito empty, which is what makes
    // the run ask for it.
    PedidoImpresion pedido;
    pedido.imprimeRemito = true;
    // The delivery note's number, asked again after an empty answer; then the invoice's.
    m_numeros = {{},
                 {QStringLiteral("0001"), QStringLiteral("00000009"), {}},
                 {QStringLiteral("0001"), QStringLiteral("00000002"), {}}};
    ResultadoCorrida resultado;
    const QStringList lineas = renglones(imprimo(d, pedido, &resultado));
    // Two requests for the delivery note, as the first answer was empty, and one for the invoice.
    // The three copy rows do not add requests of their own.
    ASSERT_EQ(m_pedidos.size(), 3);
    EXPECT_EQ(m_pedidos[0].tipo, QStringLiteral("RE"));
    EXPECT_EQ(m_pedidos[0].letra, QStringLiteral("R"));
    EXPECT_EQ(m_pedidos[0].grupoFacturas, QStringLiteral("N"));
    EXPECT_EQ(m_pedidos[2].tipo, QStringLiteral("FC"));
    EXPECT_EQ(resultado.numeroRemito, QStringLiteral("000100000009"));
    // The delivery note's number was printed on one line in the whole job, so neither of the two
    // invoice copies carries it.
    EXPECT_EQ(cuantas(lineas, QStringLiteral("0001-00000009")), 1);
    EXPECT_EQ(d.confirmacion.numeroComprobante, QStringLiteral("000100000002"));
}

TEST_P(ImpresionDeFactura, UnaCopiaSinImpresoraDejaElegirLaSalida)
{
    Copia original(QStringLiteral("ORIGINAL"));
    // A printer made of blanks counts as no printer, so the output form opens and the user
    // chooses.
    original.impresora = QStringLiteral("  ");
    copia(QStringLiteral("01"), original);
    bool elegida = false;
    // The handler must be in place before the print starts: the form stops the run until it is
    // closed, and nothing after the call could press its button.
    alMostrarse<FRMSalida>([&elegida](FRMSalida *ventana) {
        elegida = true;
        ventana->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    DatosPosteo d = factura();
    const QStringList lineas = renglones(imprimo(d));
    // Checked apart from the printed copy, since a run that fell back on some printer without
    // asking would print the same line.
    EXPECT_TRUE(elegida);
    EXPECT_EQ(cuantas(lineas, QStringLiteral("ORIGINAL")), 1);
}

// Installation "FURN" offers a summarised print. Accepting it leaves out the items whose article
// lacks the mark MODIFDESCR = 'S': A2 has it and prints in both rounds, A1 does not and depends on
// the answer.
TEST_P(ImpresionDeFactura, LaImpresionResumidaSoloMuestraLosArticulosDeDescripcionPropia)
{
    DatosGenerales.NMOD = QStringLiteral("FURN");
    ejecuto(QStringLiteral("UPDATE ARTICULO SET MODIFDESCR='S' WHERE NUMERO='A2'"));
    copia(QStringLiteral("01"), Copia(QStringLiteral("ORIGINAL")));
    // Each pair joins the answer to the question with the number of lines expected for A1: none
    // when the summary is accepted, one when it is refused.
    for (const auto &[respuesta, conA1] :
         {std::pair{Dialogos::Respuesta::Si, 0}, std::pair{Dialogos::Respuesta::No, 1}}) {
        SCOPED_TRACE(conA1);
        // The messages of the previous round are dropped, so that first() below is the question of
        // this one.
        dialogos.olvido();
        dialogos.respondo(respuesta);
        DatosPosteo d = factura();
        const QStringList lineas = renglones(imprimo(d));
        ASSERT_FALSE(dialogos.mostrados().isEmpty());
        EXPECT_EQ(dialogos.mostrados().first().texto,
                  QStringLiteral("Desea imprimir los comprobantes en forma resumida."));
        EXPECT_EQ(cuantas(lineas, QStringLiteral("Articulo A1")), conA1);
        EXPECT_EQ(cuantas(lineas, QStringLiteral("Articulo A2")), 1);
        // The totals are the whole voucher's.
        EXPECT_EQ(cuantas(lineas, QStringLiteral("302,50")), 1);
    }
}

// Installation "DULI" billing the customer's material: the foot shows the new balance (N34), this
// voucher's movement (N35) and the customer's last delivery of "VIRUTA" with its day (N48, A29),
// all up to the issue date; a voucher not billed by material shows none of them.
TEST_P(ImpresionDeFactura, ElPieDeDuliMuestraElSaldoDeMaterialDelCliente)
{
    DatosGenerales.NMOD = QStringLiteral("DULI");
    // The guard clears the installation code however the test ends. The ASSERT lines below return
    // from the function on failure, and a plain assignment at the end would then be skipped.
    const auto sinInstalacion = qScopeGuard([] { DatosGenerales.NMOD.clear(); });
    // The foot's second line: balance, movement and last delivery; the third its day.
    fila(QStringLiteral("SI6411P003"), campo(u'2', 1, QStringLiteral("N34"), 10, u'2'));
    fila(QStringLiteral("SI6411P004"), campo(u'2', 12, QStringLiteral("N35"), 10, u'2'));
    fila(QStringLiteral("SI6411P005"), campo(u'2', 23, QStringLiteral("N48"), 10, u'2'));
    fila(QStringLiteral("SI6411P006"), campo(u'3', 1, QStringLiteral("A29"), 10));
    copia(QStringLiteral("01"), Copia(QStringLiteral("ORIGINAL")));
    // The material and its adjustment count in the balance, as every article marked in
    // AUXILIAR1 does; the kinds come from the codes' rows.
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,IMPUESTO,FACTURABLE) VALUES "
                           "('0000002','Cliente Dos','01','S')"));
    for (const char *articulo : {"VIRUTA", "AJUSTE"})
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,AUXILIAR1) VALUES "
                               "('%1','%1','01','S')")
                    .arg(QLatin1String(articulo)));
    ejecuto(QStringLiteral("UPDATE ARTICULO SET AUXILIAR1 = 'S' WHERE NUMERO = 'A1'"));
    fila(QStringLiteral("SI121DP"),
         codificada({{1, QStringLiteral("DEVOLUCION")}, {16, QStringLiteral("DP")}}));
    // Copies the two letters at column 16 of the coded text into the column ALFA02, for both
    // movement codes used below. For "DP" they are the ones just written.
    ejecuto(QStringLiteral("UPDATE TABLAS SET ALFA02 = SUBSTR(FUNCION, 16, 2) WHERE CLAVE IN "
                           "('SI121DP','SI121FA')"));
    struct Movimiento
    {
        const char *fecha, *codigo, *numero, *cliente, *vendedor, *filler, *articulo, *es;
        int signo;
        double unidades, piezas;
    };
    // What separates the columns of the foot: the adjustment of 2 counts in the balance but not in
    // the last delivery, and the delivery of 5 on 01/03 counts in the balance but is older than
    // the last day. The sale of 4, the delivery of 7 and the other customer's 50 must not reach
    // either, and their amounts are distinct enough to show which one slipped in.
    const Movimiento movimientos[] = {
        {"2026-03-01", "DP", "000100000001", "0000001", "", "", "VIRUTA", "E", 1, 5, 1},
        {"2026-03-05", "DP", "000100000002", "0000001", "", "", "VIRUTA", "E", 1, 10, 2},
        {"2026-03-05", "DP", "000100000003", "0000001", "", "", "VIRUTA", "E", 1, 20, 3},
        {"2026-03-05", "DP", "000100000004", "0000001", "", "", "AJUSTE", "S", -1, 2, 0},
        // A sale billed by material counts 1.1 times; one that is not, or that has no seller,
        // does not.
        {"2026-03-06", "FA", "000100000009", "0000001", "001", "M", "A1", "S", -1, 10, 1},
        {"2026-03-07", "FA", "000100000010", "0000001", "001", "", "A1", "S", -1, 4, 1},
        // After the issue date, and another customer's.
        {"2026-03-12", "DP", "000100000005", "0000001", "", "", "VIRUTA", "E", 1, 7, 1},
        {"2026-03-04", "DP", "000100000006", "0000002", "", "", "VIRUTA", "E", 1, 50, 5},
    };
    for (const Movimiento &m : movimientos) {
        const QDate fecha = QDate::fromString(QLatin1String(m.fecha), Qt::ISODate);
        // An empty seller or filler is stored as null and not as an empty string, so the rows look
        // like movements that have no such data.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ITCABEZA (FECEMISION,CODMOV,NROCOMP,LETRA,CLIENTE,"
                           "VENDEDOR,FILLER) VALUES (?,?,?,'X',?,?,?)"),
            {fecha, QLatin1String(m.codigo), QLatin1String(m.numero), QLatin1String(m.cliente),
             *m.vendedor ? QVariant(QLatin1String(m.vendedor)) : QVariant(),
             *m.filler ? QVariant(QLatin1String(m.filler)) : QVariant()}))
            << ConexionGestion->ErrDescription().toStdString();
        // Header and item rows share date, code, number and letter, and must agree on the four to
        // belong together. The header gives the customer and the item the article and quantities.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,"
                           "ES,SIGNO,UNIDADES,PIEZAS) VALUES (?,?,?,'X','0001',?,?,?,?,?)"),
            {fecha, QLatin1String(m.codigo), QLatin1String(m.numero), QLatin1String(m.articulo),
             QLatin1String(m.es), m.signo, m.unidades, m.piezas}))
            << ConexionGestion->ErrDescription().toStdString();
    }

    struct Caso
    {
        const char *tipoFacturacion;
        QString saldo, dia;
    };
    // Last delivery 10 + 20 on 05/03; balance -(5 + 10 + 20 - 2 + 1.1 x -10) = -22, and this
    // sale of 2 + 1 units moves 2.2 + 1.1 = 3.3, to -18.7.
    const Caso casos[] = {
        {"M",
         QString::fromLatin1(renglon({{1, QStringLiteral("    -18,70")},
                                      {12, QStringLiteral("      3,30")},
                                      {23, QStringLiteral("     30,00")}},
                                     32)),
         QStringLiteral("05/03/2026")},
        // Otherwise the amounts print nothing and A29 is the customer's number.
        {"", QString(), QStringLiteral("0000001")},
    };
    // The same movements serve both cases. Only the billing type passed with the request changes,
    // so the difference in the foot comes from it.
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.tipoFacturacion);
        DatosPosteo d = factura();
        PedidoImpresion pedido;
        pedido.tipoFacturacion = QLatin1String(caso.tipoFacturacion);
        const QStringList lineas = renglones(imprimo(d, pedido));
        // The pattern has to match the whole line, hence the blanks allowed in front and the ".*"
        // behind. The two lines looked at next are counted from this one.
        const qsizetype total = lineas.indexOf(QRegularExpression(QStringLiteral(" *Total:.*")));
        ASSERT_GE(total, 0);
        ASSERT_GT(lineas.size(), total + 2);
        // In the second case the expected text is empty: the balance line is still there, but
        // blank, and the line of A29 keeps its place below it.
        EXPECT_EQ(lineas[total + 1].trimmed(), caso.saldo.trimmed());
        EXPECT_EQ(lineas[total + 2].trimmed(), caso.dia);
        dialogos.olvido();
    }
}

// Runs the suite on the database engines. TEST_P bodies do not run by themselves, and this also
// has to be done for a class derived from this one.
TMOX_MOTORES_DE_PRUEBA(ImpresionDeFactura);

// The copies marked for mail go to a real SMTP server through the program's mail path, one
// message per copy, after the paper ones.
class CopiasPorMail : public ConCorreoDeVentas<ImpresionDeFactura>
{
};

// A long voucher checks that the message body is not cut or split into pages: 300 items at two
// lines each. The paper copy uses format 1 and the mailed one format 2, so a format kept from the
// previous row would show in either count.
TEST_P(CopiasPorMail, CadaCopiaEsUnMensajeConTodosSusRenglones)
{
    // Two lines per item: 300 items give 600 item lines.
    formato(u'2', QStringLiteral("C"), {campo(u'1', 1, QStringLiteral("A00"), 20)});
    // The article code goes on the first line of the item and the quantity on the second, so that
    // the order of the lines can be checked as well as their number.
    formato(
        u'2', QStringLiteral("I"),
        {campo(u'1', 1, QStringLiteral("A01"), 4), campo(u'2', 3, QStringLiteral("N02"), 6, u'2')});
    formato(u'2', QStringLiteral("P"),
            {campo(u'1', 19, QStringLiteral("L"), 6, u' ', QStringLiteral("Total:")),
             campo(u'1', 26, QStringLiteral("N10"), 10, u'I')});
    copia(QStringLiteral("01"), Copia(QStringLiteral("ORIGINAL")));
    Copia mail(QStringLiteral("POR MAIL"));
    // Two copies of the row must give two messages, not one message with the text twice.
    mail.copias = 2;
    mail.mail = true;
    mail.pie = 5;
    mail.formato = u'2';
    copia(QStringLiteral("02"), mail);
    DatosPosteo d = factura();
    d.lineas.Limpio();
    for (int i = 0; i < 300; ++i)
        FacturaDePrueba::Linea(d, i, QStringLiteral("A1"), 1, 10);
    totalizo(d);
    // The address is taken from the voucher's customer, so it has to be there before the run.
    d.cliente.email = QStringLiteral("cliente@otra.com");
    const QStringList papel = renglones(imprimo(d));

    EXPECT_EQ(cuantas(papel, QStringLiteral("A1")), 300) << "the paper copy keeps format 1";
    const QList<QJsonObject> recibidos = m_servidor.recibidos();
    ASSERT_EQ(recibidos.size(), 2);
    for (const QJsonObject &m : recibidos) {
        // The name of the copy row becomes the subject of its message.
        EXPECT_TRUE(
            m[QStringLiteral("texto")].toString().contains(QStringLiteral("Subject: POR MAIL")));
        QStringList cuerpo = m[QStringLiteral("cuerpo")].toString().split(QLatin1Char('\n'));
        // Trailing blank lines are dropped before counting, so that the last line left is the
        // foot.
        while (!cuerpo.isEmpty() && cuerpo.last().trimmed().isEmpty())
            cuerpo.removeLast();
        // Header, its gap, every item line and the foot; the blank lines after it are not sent.
        ASSERT_EQ(cuerpo.size(), 1 + 1 + 600 + 1);
        EXPECT_EQ(cuerpo.first().trimmed(), QStringLiteral("Ferreteria Sur"));
        for (int i = 2; i < 602; i += 2) {
            EXPECT_EQ(cuerpo[i].trimmed(), QStringLiteral("A1")) << i;
            EXPECT_EQ(cuerpo[i + 1].trimmed(), QStringLiteral("1,00")) << i;
        }
        // 300 x 10.00 is 3,000.00, and with 21 % VAT 3,630.00. The three blanks come from the
        // layout: the label ends at column 24 and the amount fills ten columns from 26.
        EXPECT_EQ(cuerpo.last().trimmed(), QStringLiteral("Total:   3.630,00"));
    }
}

// A refused message is reported and the run goes on, because the other copies may still go out.
// Two copies therefore give two notices, and the run does not end as aborted.
TEST_P(CopiasPorMail, UnServidorQueRechazaAvisaCadaCopiaYLaCorridaSigue)
{
    // A second server, told to refuse this customer's address. It has to be listening before its
    // port can be written in the configuration.
    ServidorSmtp rechaza({QStringLiteral("--rechazo"), QStringLiteral("cliente@otra.com")});
    ASSERT_TRUE(rechaza.listo());
    // Points the mail configuration to the refusing server, in place of the one the fixture
    // started.
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION = ") +
            RutinasBaseDatos::ComillasSQL(QStringLiteral("127.0.0.1:") +
                                          QString::number(rechaza.puerto())) +
            QStringLiteral(" WHERE CLAVE = 'SI1710000000'"));
    Copia mail(QStringLiteral("POR MAIL"));
    mail.copias = 2;
    mail.mail = true;
    copia(QStringLiteral("01"), mail);
    DatosPosteo d = factura();
    d.cliente.email = QStringLiteral("cliente@otra.com");
    const ResultadoCorrida resultado = ImprimoComprobante(d, {}, m_servicios);
    EXPECT_FALSE(resultado.abortada);
    EXPECT_TRUE(rechaza.recibidos().isEmpty());
    QStringList titulos = dialogos.titulos();
    // The titles of the print run's own messages are removed, which leaves those of the mail path.
    // Comparing the whole list then checks both their text and their number.
    titulos.removeAll(QStringLiteral("Facturación Mayorista"));
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Enviar Comprobante por E-Mail"),
                                    QStringLiteral("Enviar Comprobante por E-Mail")}));
}

TMOX_MOTORES_DE_PRUEBA(CopiasPorMail);

// What each print field holds, filled from a voucher as the run fills it.

TEST_P(CamposDeFactura, LaCabeceraMuestraLosNumerosYLaLetraDeSuCopia)
{
    struct Caso
    {
        const char *nombre;
        bool valorizada;
        const char *tipo;
        const char *a15, *a22, *a23, *a28;
    };
    // In the third case the voucher is itself a delivery note: the unpriced copy then prints the
    // voucher's own number and has no invoice to name, so A22 and A23 stay empty.
    const Caso casos[] = {
        {"factura valorizada", true, "FC", "0001-00000001", "0001-00000007", "", "A"},
        {"remito de la factura", false, "FC", "0001-00000007", "", "0001-00000001", "R"},
        {"remito que es el comprobante", false, "RE", "0001-00000001", "", "", "R"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        DatosPosteo d = factura();
        // Changed before the context is prepared, so that the context is built for the kind of
        // voucher of the case.
        d.comprobante.codigo.tipoImpresion = QString::fromLatin1(caso.tipo);
        ContextoImpresion c;
        preparo(c, d);
        QStringList t;
        QList<double> n;
        LlenoCabecera(c, copiaDe(caso.valorizada), t, n);
        EXPECT_EQ(t[15], QString::fromLatin1(caso.a15));
        EXPECT_EQ(t[22], QString::fromLatin1(caso.a22));
        EXPECT_EQ(t[23], QString::fromLatin1(caso.a23));
        EXPECT_EQ(t[28], QString::fromLatin1(caso.a28));
        EXPECT_EQ(t[14], copiaDe(caso.valorizada).nombre);
    }
}

TEST_P(CamposDeFactura, LaCabeceraTomaElPedidoDelRemitoYMarcaContadoOCredito)
{
    DatosPosteo d = factura();
    d.comprobante.numeroPedido = QStringLiteral("000100000003");
    ContextoImpresion c;
    preparo(c, d);
    QStringList t;
    QList<double> n;
    LlenoCabecera(c, copiaDe(true), t, n);
    // With no order recorded through a delivery note, A21 shows the voucher's own order number,
    // with the dash after the four digits of the branch.
    EXPECT_EQ(t[21], QStringLiteral("0001-00000003"));
    EXPECT_TRUE(t[52].isEmpty());
    EXPECT_EQ(t[53], QStringLiteral("X"));

    // A delivery note that came from an order prints the order's number.
    d.comprobante.pedidoDelRemito = QStringLiteral("000200000004");
    // A due date equal to the issue date makes the voucher a cash one: the mark moves from A53 to
    // A52. The context is not prepared again, so the header must read these values from the
    // voucher at each fill.
    d.cabecera.fechaVencimiento = d.cabecera.fechaEmision;
    LlenoCabecera(c, copiaDe(true), t, n);
    EXPECT_EQ(t[21], QStringLiteral("0002-00000004"));
    EXPECT_EQ(t[52], QStringLiteral("X"));
    EXPECT_TRUE(t[53].isEmpty());
    // The issue date of the test voucher, 10 March 2026, in its short form and as the name of the
    // month.
    EXPECT_EQ(t[17], QStringLiteral("10/03/26"));
    EXPECT_EQ(t[41], QStringLiteral("MARZO"));
}

// Serial numbers are kept one after another in slots of 15 characters and printed four to a field,
// each followed by a blank. Six of them fill A19 with four and leave two for A20, so A21 must come
// out empty.
TEST_P(CamposDeFactura, UnItemConSeisSeriesLasPoneDeACuatro)
{
    // The article has to be marked as having serial numbers before the item is filled from it.
    ejecuto(QStringLiteral("UPDATE ARTICULO SET NROSERIE='S' WHERE NUMERO='A1'"));
    DatosPosteo d = factura();
    QString series;
    for (int i = 1; i <= 6; ++i)
        series += QStringLiteral("S%1").arg(i).leftJustified(15);
    // 6 x 15 = 90 characters. The padding matters: the numbers are told apart by position, as
    // there is no separator between them.
    d.lineas.FilasItems[0].Series = series;
    ContextoImpresion c;
    preparo(c, d);
    CopiaEnCurso copia = copiaDe(true);
    QStringList t;
    QList<double> n;
    item(c, copia, 0, t, n);
    const auto serie = [](int i) -> QString {
        return QStringLiteral("S%1").arg(i).leftJustified(15) + u' ';
    };
    EXPECT_EQ(t[19], serie(1) + serie(2) + serie(3) + serie(4));
    EXPECT_EQ(t[20], serie(5) + serie(6));
    EXPECT_TRUE(t[21].isEmpty());
    EXPECT_EQ(t[12], QStringLiteral("001"));
}

// The item is priced in the foreign currency and printed in pesos, so both values appear: the
// converted ones in N06 and N10, and the foreign ones in N11 and N15.
TEST_P(CamposDeFactura, UnItemExtranjeroImpresoEnPesosYElMismoEnElRemito)
{
    ejecuto(QStringLiteral("UPDATE ARTICULO SET PESO=1.5, VOLUMEN=0.25 WHERE NUMERO='A1'"));
    DatosPosteo d = factura();
    d.cabecera.monedaOrigen = QStringLiteral("E");
    d.cabecera.monedaImpresion = QStringLiteral("L");
    d.cabecera.cotizacion = 3.333;
    FilaItem &f = d.lineas.FilasItems[0];
    // Both prices are set to the same value and the item discount to 0, so that the amounts below
    // depend on the quantity and the rate alone.
    f.PrecioIm = f.PrecioNeto = 10.05;
    f.DescuentoItem = 0;
    ContextoImpresion c;
    preparo(c, d);
    struct Caso
    {
        bool valorizada;
        double n06, n10, n11, n15;
    };
    // The price times the rate as it is; the net times the rate to the amount's decimals; the
    // foreign values as they are. A delivery note keeps quantities, weights and volumes only.
    for (const Caso &caso :
         {Caso{true, 10.05 * 3.333, 66.99, 10.05, 20.1}, Caso{false, 0, 0, 0, 0}}) {
        SCOPED_TRACE(caso.valorizada);
        CopiaEnCurso copia = copiaDe(caso.valorizada);
        QStringList t;
        QList<double> n;
        item(c, copia, 0, t, n);
        // The price is not rounded: 10.05 x 3.333 = 33.49665. The net is: 2 x 10.05 = 20.10, which
        // times 3.333 gives 66.9933 and prints as 66.99. Rounding the price first would give 33.50
        // x 2 = 67.00.
        EXPECT_DOUBLE_EQ(n[6], caso.n06);
        EXPECT_DOUBLE_EQ(n[10], caso.n10);
        EXPECT_DOUBLE_EQ(n[11], caso.n11);
        EXPECT_DOUBLE_EQ(n[15], caso.n15);
        EXPECT_EQ(n[1], 2);
        EXPECT_EQ(n[2], 2);
        EXPECT_EQ(n[3], 1);
        EXPECT_EQ(n[4], caso.valorizada ? 21 : 0);
        // Weight and volume are the article's times the 2 units: 1.5 x 2 = 3 and 0.25 x 2 = 0.5.
        // They are the same in both copies.
        EXPECT_DOUBLE_EQ(n[26], 3);
        EXPECT_DOUBLE_EQ(n[28], 0.5);
        // The condition on the copy is part of the loop, so the block of amounts is checked for
        // the delivery note and skipped for the priced copy.
        for (int i = 7; i <= 23 && !caso.valorizada; ++i)
            EXPECT_EQ(n[i], 0) << i;
    }
}

// The foot has one discount total and two percentages, and must divide the total between them. The
// second percentage applies to what the first leaves.
TEST_P(CamposDeFactura, ElPieReparteLaBonificacionYAnulaLasTasasSinIva)
{
    DatosPosteo d = factura();
    d.cabecera.bonif1 = 10;
    d.cabecera.bonif2 = 5;
    // 145 is what 10 % and then 5 % take from 1,000: 100 first, and 5 % of the remaining 900,
    // which is 45. A split in proportion to 10 and 5 would give 96.67 and 48.33.
    d.totales.TotalBonific = 145;
    ContextoImpresion c;
    preparo(c, d);
    CopiaEnCurso copia = copiaDe(true);
    QStringList t;
    QList<double> n;
    // Both rows go through the same CopiaEnCurso before the foot is filled from it, in the order a
    // page is printed.
    for (int fila : {0, 1})
        item(c, copia, fila, t, n);
    LlenoPie(c, copia, t, n);
    EXPECT_DOUBLE_EQ(n[63], 100);
    EXPECT_DOUBLE_EQ(n[64], 45);
    EXPECT_EQ(n[65], 10);
    EXPECT_EQ(n[66], 5);
    EXPECT_EQ(t[40], QStringLiteral("10+5"));
    EXPECT_DOUBLE_EQ(n[1], 250);
    EXPECT_DOUBLE_EQ(n[6], 52.5);
    // The per-rate group for 21 %: 250 of net, 52.50 of tax and the rate itself in N54. Both
    // articles have this rate, so it holds the whole voucher.
    EXPECT_DOUBLE_EQ(n[51], 250);
    EXPECT_DOUBLE_EQ(n[52], 52.5);
    EXPECT_DOUBLE_EQ(n[54], 21);
    EXPECT_DOUBLE_EQ(n[10], 302.5);
    EXPECT_EQ(n[41], 0);

    // With no VAT on the voucher the per-rate fields print nothing, whatever the items' rates.
    d.totales.TotalLinea[1] = 0;
    // The same copy is filled again after the voucher's VAT total was set to zero. The items it
    // has been through still have their 21 %, so what decides is the voucher's total.
    LlenoPie(c, copia, t, n);
    for (int i : {51, 52, 53, 56, 57, 58})
        EXPECT_EQ(n[i], 0) << i;

    // A delivery note declares the total and the net, and prints no amount.
    CopiaEnCurso remito = copiaDe(false);
    // The delivery note goes through its own copy object, so nothing of the priced copy's items
    // can reach its foot.
    for (int fila : {0, 1})
        item(c, remito, fila, t, n);
    LlenoPie(c, remito, t, n);
    for (int i = 1; i <= 24; ++i)
        EXPECT_EQ(n[i], 0) << i;
    // The declared values go in N41 and N49, outside the block of amounts that was just found
    // empty. In the priced copy N41 was 0.
    EXPECT_DOUBLE_EQ(n[41], 302.5);
    EXPECT_DOUBLE_EQ(n[49], 250);
    EXPECT_EQ(n[63], 0);
    // The amount in words is an amount too, and is left out with the others.
    EXPECT_TRUE(t[26].isEmpty());
}

// On an export voucher the freight and insurance lines are typed as ordinary items and recognised
// by their description. They must be taken out of the subtotal, or they would be counted there and
// again in their own fields.
TEST_P(CamposDeFactura, EnUnaExportacionElFleteYElSeguroVanAlPieNoAlSubtotal)
{
    DatosPosteo d = factura();
    d.cliente.letra = QStringLiteral("E");
    FacturaDePrueba::Linea(d, 2, QStringLiteral("A2"), 1, 100);
    // Leading blanks here and mixed capitals in the insurance line below: neither may stop the
    // line from being recognised. The article is A2 in both, the same as an ordinary item, so the
    // code cannot be what tells them apart.
    d.lineas.MatrizItems(2, kItemDescripcion) = QStringLiteral("   flete maritimo");
    FacturaDePrueba::Linea(d, 3, QStringLiteral("A2"), 1, 20);
    d.lineas.MatrizItems(3, kItemDescripcion) = QStringLiteral(" SeGuRo de carga");
    totalizo(d);
    ContextoImpresion c;
    preparo(c, d);
    CopiaEnCurso copia = copiaDe(true);
    QStringList t;
    QList<double> n;
    for (int fila = 0; fila <= 3; ++fila)
        item(c, copia, fila, t, n);
    EXPECT_EQ(CargoDeExportacion(d, 2), CargoExportacion::Flete);
    EXPECT_EQ(CargoDeExportacion(d, 3), CargoExportacion::Seguro);
    LlenoPie(c, copia, t, n);
    // The four items add up to 370: 100 go to the freight in N09, 20 to the insurance in N61, and
    // 250 remain as the subtotal.
    EXPECT_DOUBLE_EQ(n[9], 100);
    EXPECT_DOUBLE_EQ(n[61], 20);
    EXPECT_DOUBLE_EQ(n[1], 250);
}

// The language comes from the customer's row and not from the installation, so the same invoice of
// 302.50 is written in English or in Spanish.
TEST_P(CamposDeFactura, ElImporteEnLetrasSigueElIdiomaDelCliente)
{
    // Adds the field A26 to the foot of format 1, 60 columns wide, which leaves room for the words
    // in either language.
    fila(QStringLiteral("SI6411P003"), campo(u'2', 1, QStringLiteral("A26"), 60));
    for (const auto &[idioma, palabras] :
         {std::pair{"I", "THREE HUNDRED TWO"}, std::pair{"E", "TRESCIENTOS DOS"}}) {
        SCOPED_TRACE(idioma);
        ejecuto(QStringLiteral("UPDATE CLIENTES SET IDIOMACOMP='%1'").arg(QLatin1String(idioma)));
        DatosPosteo d = factura();
        ContextoImpresion c;
        preparo(c, d);
        CopiaEnCurso copia = copiaDe(true);
        QStringList t;
        QList<double> n;
        // The foot is filled without going through the items, so the amount in words comes from
        // the voucher's totals.
        LlenoPie(c, copia, t, n);
        EXPECT_TRUE(t[26].contains(QLatin1String(palabras))) << t[26].toStdString();
    }
}

// The article is marked for serial numbers and the item has one typed, so the empty fields are due
// to the installation code and not to a lack of data.
TEST_P(CamposDeFactura, LosCamposDeSeriesDeVinpSalenVacios)
{
    ejecuto(QStringLiteral("UPDATE ARTICULO SET NROSERIE='S' WHERE NUMERO='A1'"));
    DatosGenerales.NMOD = QStringLiteral("VINP");
    DatosPosteo d = factura();
    d.lineas.FilasItems[0].Series = QStringLiteral("S1").leftJustified(15);
    ContextoImpresion c;
    preparo(c, d);
    CopiaEnCurso copia = copiaDe(true);
    QStringList t;
    QList<double> n;
    item(c, copia, 0, t, n);
    for (int i = 19; i <= 24; ++i)
        EXPECT_TRUE(t[i].isEmpty()) << i;
}

// With the country code "Z" the header also lists the instalments of the sale condition: amounts
// from N01, numbers from A50 and due dates from A56.
TEST_P(CamposDeFactura, EnBrasilLaCabeceraLlevaLasCuotasDeLaCondicion)
{
    DatosGenerales.PAIS = QStringLiteral("Z");
    // The condition's text repeats a group of nine characters, three for the days and six for the
    // percentage: "030 33.33", "060 33.33" and "090 33.34". The last two digits of the key are the
    // condition set below.
    fila(QStringLiteral("SI16130"), QStringLiteral("030 33.33060 33.33090 33.34"));
    DatosPosteo d = factura();
    d.cabecera.condicion = QStringLiteral("30");
    ContextoImpresion c;
    preparo(c, d);
    QStringList t;
    QList<double> n;
    LlenoCabecera(c, copiaDe(true), t, n);
    const QString numero = t[15];
    ASSERT_FALSE(numero.isEmpty());
    // Each share is computed on its own from 302.50: 33.33 % is 100.823, which gives 100.82, and
    // 33.34 % is 100.8535, which gives 100.85. The due dates are 30, 60 and 90 days after 10 March
    // 2026.
    const double importes[] = {100.82, 100.82, 100.85};
    const char *vencimientos[] = {"09/04/26", "09/05/26", "08/06/26"};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(n[k], importes[k - 1]);
        // The instalment's number is the voucher's without the two digits that follow the dash,
        // plus its place: "0001-00000001" becomes "0001-000001/1".
        EXPECT_EQ(t[49 + k], numero.left(5) + numero.mid(7) + QStringLiteral("/%1").arg(k));
        EXPECT_EQ(t[55 + k], QString::fromLatin1(vencimientos[k - 1]));
    }
    // There are three shares, so the field of a fourth amount stays at zero.
    EXPECT_EQ(n[4], 0);
    // A53 is past the third instalment's number: the credit mark stays.
    EXPECT_EQ(t[53], QStringLiteral("X"));

    // A delivery note has no instalment amounts, and the fields keep what they held.
    LlenoCabecera(c, copiaDe(false), t, n);
    // The second fill reuses the same lists, so these zeros show that the amounts of the priced
    // copy were cleared.
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(n[k], 0) << k;
    EXPECT_TRUE(t[52].isEmpty());
    EXPECT_EQ(t[53], QStringLiteral("X"));
}

// With the country code "P" the rest of the field is filled with dashes, up to the width A26 has
// in the format. The dashes follow the last word directly, so no blank may stand before one.
TEST_P(CamposDeFactura, EnParaguayElImporteEnLetrasSeCompletaConGuiones)
{
    DatosGenerales.PAIS = QStringLiteral("P");
    fila(QStringLiteral("SI6411P003"), campo(u'2', 1, QStringLiteral("A26"), 60));
    DatosPosteo d = factura();
    ContextoImpresion c;
    preparo(c, d);
    CopiaEnCurso copia = copiaDe(true);
    QStringList t;
    QList<double> n;
    LlenoPie(c, copia, t, n);
    // The size must be exactly the 60 columns of the field: the padding neither falls short nor
    // runs past it.
    ASSERT_EQ(t[26].size(), 60);
    EXPECT_TRUE(t[26].contains(QStringLiteral("TRESCIENTOS DOS")));
    EXPECT_TRUE(t[26].endsWith(QStringLiteral("---")));
    EXPECT_FALSE(t[26].contains(QStringLiteral(" -")));
}

// When an invoice bills a delivery note, the goods already left with their serial numbers
// recorded. The print takes those from ITSERIE and prefers them to what was typed in the grid.
TEST_P(CamposDeFactura, LasSeriesDeUnRemitoFacturadoSonLasQueElRemitoRegistro)
{
    ejecuto(QStringLiteral("UPDATE ARTICULO SET NROSERIE='S' WHERE NUMERO='A1'"));
    DatosGenerales.HistorialSerie = QStringLiteral("S");
    const QDate remitido(2026, 3, 5);
    // Records one serial number on delivery note 0001-00000044. The arguments are the record's own
    // item, the article, the item of the order it belongs to and the number.
    const auto serie = [&](const char *item, const char *articulo, const char *itemPed,
                           const char *numero) {
        ejecuto(QStringLiteral("INSERT INTO ITSERIE (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,"
                               "NROSERIE,ARTICULO,ITEMPED) VALUES (") +
                RutinasBaseDatos::FechaSQL(remitido) +
                QStringLiteral(",'RM','000100000044','R','%1','%2','%3','%4')")
                    .arg(QLatin1String(item), QLatin1String(numero), QLatin1String(articulo),
                         QLatin1String(itemPed)));
    };
    // R2 is recorded before R1, and with a lower item, yet R1 has to print first: the order is
    // that of the serial numbers. The last two records differ from the invoiced line in one value
    // each, the order item and the article, and both must be left out.
    serie("0001", "A1", "0001", "R2");
    serie("0002", "A1", "0001", "R1");
    serie("0003", "A1", "0002", "OTRO ITEM");
    serie("0004", "A2", "0001", "OTRO ARTICULO");
    DatosPosteo d = factura();
    // These values together identify the delivery note: origin "FR", its date and code, and its
    // number in two parts, branch and number. They must agree with the rows recorded above for the
    // search to find them.
    d.comprobante.origenItems = QStringLiteral("FR");
    d.comprobante.fechaPedido = remitido;
    d.comprobante.codigoPedido = QStringLiteral("RM");
    d.cabecera.remitoS = QStringLiteral("0001");
    d.cabecera.remito = QStringLiteral("00000044");
    d.lineas.FilasItems[0].ItemPed = QStringLiteral("0001");
    // A number that was not recorded, so that printing it would show that the grid was read and
    // not the records.
    d.lineas.FilasItems[0].Series = QStringLiteral("T1").leftJustified(15);
    ContextoImpresion c;
    preparo(c, d);
    CopiaEnCurso copia = copiaDe(true);
    QStringList t;
    QList<double> n;
    item(c, copia, 0, t, n);
    const auto impresa = [](const char *numero) -> QString {
        return QString::fromLatin1(numero).leftJustified(15) + u' ';
    };
    EXPECT_EQ(t[19], impresa("R1") + impresa("R2"));

    // With nothing recorded for the line, the numbers typed in the grid print.
    ejecuto(QStringLiteral("DELETE FROM ITSERIE"));
    // The same line is filled again with the table empty, which makes T1 appear in place of the
    // recorded numbers.
    item(c, copia, 0, t, n);
    EXPECT_EQ(t[19], impresa("T1"));
}

// The authorisation code and its due date print in both cases. The observation's text and code
// depend on the reason: "10" prints them and "05" leaves them empty.
TEST_P(CamposDeFactura, LaLeyendaElectronicaSigueLaObservacionDeLaAutorizacion)
{
    for (const auto &[motivo, leyenda] : {std::pair{"10", true}, std::pair{"05", false}}) {
        SCOPED_TRACE(motivo);
        DatosPosteo d = factura();
        d.comprobante.comprobanteElectronico = true;
        d.confirmacion.cai = QStringLiteral("71234567890123");
        d.confirmacion.vencimientoCai = QDate(2026, 3, 20);
        ContextoImpresion c;
        preparo(c, d);
        // Set directly on the context, after preparo has filled it, so that the reason of the case
        // is the one the header and the foot see.
        c.motivoElectronico = QString::fromLatin1(motivo);
        QStringList t;
        QList<double> n;
        LlenoCabecera(c, copiaDe(true), t, n);
        EXPECT_EQ(t[58], leyenda ? QStringLiteral("10") : QString());
        EXPECT_EQ(t[60].isEmpty(), !leyenda);
        EXPECT_EQ(t[50], QStringLiteral("71234567890123"));
        EXPECT_EQ(t[51], QStringLiteral("20/03/2026"));
        CopiaEnCurso copia = copiaDe(true);
        // The foot repeats the data of the header in fields of its own: the observation in A45 and
        // the authorisation code in A38.
        LlenoPie(c, copia, t, n);
        EXPECT_EQ(t[45], leyenda ? QStringLiteral("10") : QString());
        EXPECT_EQ(t[38], QStringLiteral("71234567890123"));
    }
}

// The header lines are "TOLN"'s export voucher's only; the footer lines are also every voucher's
// of installation "BEFU".
TEST_P(CamposDeFactura, LasLineasDeComentarioDeTolnYBefu)
{
    // The flag tells whether the header lines are expected. "BEFU" is tried with letter "A", a
    // voucher that is not for export, to show that the footer lines do not depend on the letter
    // there.
    const struct
    {
        const char *instalacion, *letra;
        bool cabecera;
    } casos[] = {{"TOLN", "E", true}, {"BEFU", "A", false}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.instalacion);
        DatosGenerales.NMOD = QLatin1String(caso.instalacion);
        DatosPosteo d = factura();
        d.cliente.letra = QLatin1String(caso.letra);
        ContextoImpresion c;
        preparo(c, d);
        // Gives each line a text of its own, list and position, such as "L1-3", so that a line
        // printed in the wrong field can be recognised. List 0 goes to the header and list 1 to
        // the footer.
        for (int lista = 0; lista < 2; ++lista)
            for (int i = 0; i < 9; ++i)
                c.comentarioExportacion[std::size_t(lista)][std::size_t(i)] =
                    QStringLiteral("L%1-%2").arg(lista).arg(i + 1);
        QStringList t;
        QList<double> n;
        LlenoCabecera(c, copiaDe(true), t, n);
        // The first eight lines go to A40 to A47 and the ninth to A49, skipping A48. The
        // comparison is against the flag, so for "BEFU" it checks that none of these fields took a
        // header line.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(t[40 + i] == QStringLiteral("L0-%1").arg(i + 1), caso.cabecera) << i;
        EXPECT_EQ(t[49] == QStringLiteral("L0-9"), caso.cabecera);
        CopiaEnCurso copia = copiaDe(true);
        LlenoPie(c, copia, t, n);
        // Line i + 1 goes to field 29 + i, except the third: index 2 is left out of the list
        // because that line goes to A38 and not to A31.
        for (int i : {0, 1, 3, 4, 5, 6, 7, 8})
            EXPECT_EQ(t[29 + i], QStringLiteral("L1-%1").arg(i + 1)) << i;
        EXPECT_EQ(t[38], QStringLiteral("L1-3"));
    }
}

TMOX_MOTORES_DE_PRUEBA(CamposDeFactura);

// The credit-invoice documents of an invoice on credit: code "DC" of format "3", which prints
// each document's number, due date, count and place among the instalments, amount and amount in
// words; the sale condition "30" in three shares at 30, 60 and 90 days.
class FacturasDeCredito : public ImpresionDeFactura
{
protected:
    // Runs the base class's set-up first, since the rows below need its database. A skip or a
    // fatal failure there returns from that function alone, so it has to be checked here before
    // going on.
    void SetUp() override
    {
        ImpresionDeFactura::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.CodDoc = QStringLiteral("DC");
        // The code's row, with its data at fixed columns: the kind "FR" at 16, which is also part
        // of the keys of the copy and numbering rows, and the format "3" at 21.
        fila(QStringLiteral("SI121DC"), codificada({{1, QStringLiteral("FACT. CREDITO")},
                                                    {16, QStringLiteral("FR")},
                                                    {19, QStringLiteral("1")},
                                                    {21, QStringLiteral("3")}}));
        // The header takes two printed lines: number, due date, count, place and amount on the
        // first, the amount in words on the second. The first one ends at column 36, or at 25 when
        // the amount is blank, and documentos() depends on that difference.
        formato(
            u'3', QStringLiteral("C"),
            {campo(u'1', 1, QStringLiteral("A16"), 8), campo(u'1', 10, QStringLiteral("A22"), 10),
             campo(u'1', 21, QStringLiteral("A27"), 2), campo(u'1', 24, QStringLiteral("A28"), 2),
             campo(u'1', 27, QStringLiteral("N01"), 10, u'I'),
             campo(u'2', 1, QStringLiteral("A29"), 50)});
        fila(QStringLiteral("SI16130"), QStringLiteral("030 33.33060 33.33090 33.34"));
    }
    // A copy row of the credit-invoice kind, of `copias` copies, with the header, item and foot
    // lines given.
    void copiaFR(bool valorizada, int copias = 1, int cabecera = 0, int items = 0, int pie = 1)
    {
        Copia c(QStringLiteral("DOCUMENTO"), valorizada);
        c.formato = u'3';
        // The header, item and foot counts take two columns each, so a single digit needs its
        // leading zero or the next value would be read from the wrong place.
        const auto dos = [](int n) { return QString::number(n).rightJustified(2, u'0'); };
        fila(QStringLiteral("SI141FR301"),
             codificada({{1, c.nombre},
                         {16, valorizada ? QStringLiteral("S") : QStringLiteral("N")},
                         {17, dos(cabecera)},
                         {19, dos(items)},
                         {21, dos(pie)},
                         {23, QString::number(copias)},
                         {24, QStringLiteral("3")},
                         {25, QStringLiteral("0")},
                         {26, QStringLiteral("S")},
                         {72, QStringLiteral("1")}}));
    }
    DatosPosteo aCredito()
    {
        // The same invoice of 302.50, with the condition whose three shares SetUp wrote.
        DatosPosteo d = factura();
        d.cabecera.condicion = QStringLiteral("30");
        return d;
    }
    // The documents printed: number, due date, count, place and amount of each.
    static QStringList documentos(const QStringList &lineas)
    {
        QStringList d;
        // Recognises a document's first line by its shape: a digit at the start, a blank after the
        // 8 digits of the number and more than 26 characters. A line without its amount has at
        // most 25 and is left out. The length is tested first, so the character accesses stay
        // inside the string.
        for (const QString &l : lineas)
            if (l.size() > 26 && l.at(8) == u' ' && l.at(0).isDigit())
                d << l.simplified();
        return d;
    }
    // The last number the credit-invoice numbering row holds in slot 1, empty without a row.
    QString ultimoNumero()
    {
        // The blank at the end is part of the key. The first 8 characters of the row's text are
        // the number.
        return RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI091FR0001 ")).left(8);
    }
    QByteArray imprimoFC(DatosPosteo &d, bool *impreso = nullptr)
    {
        // The receiving end of the port must be open before the print starts, and is read once the
        // print is over.
        ExtremoDelPuerto extremo(m_puerto);
        const bool hecho = ImprimoFacturasCredito(d);
        if (impreso)
            *impreso = hecho;
        return extremo.recibido();
    }
};

// Numbers are taken once per document and kept across reprints, and the shares must add up to the
// invoice's total to the cent.
TEST_P(FacturasDeCredito, UnDocumentoPorCuotaConSuNumeroVencimientoYLaUltimaConElResto)
{
    copiaFR(true);
    DatosPosteo d = aCredito();
    // The first pass is refused and the second accepted, so the three documents are printed twice.
    dialogos.respondo(Dialogos::Respuesta::No);
    dialogos.respondo(Dialogos::Respuesta::Si);
    const QStringList lineas = renglones(imprimoFC(d));

    // 302.50 in shares of 33.33 %, 33.33 % and 33.34 %: the last takes what the others leave.
    const QStringList esperados = {
        QStringLiteral("00000001 09/04/2026 03 01 100,82"),
        QStringLiteral("00000002 09/05/2026 03 02 100,82"),
        QStringLiteral("00000003 08/06/2026 03 03 100,86"),
    };
    // Printed twice, the second time with the same numbers.
    EXPECT_EQ(documentos(lineas), esperados + esperados);
    // Two documents of 100.82 in each of the two passes; the third one reads 86/100.
    EXPECT_EQ(cuantas(lineas, QStringLiteral("CIEN CON 82/100")), 4);
    // Still 3 after six printed documents: the reprint did not go back to the numbering row.
    EXPECT_EQ(ultimoNumero(), QStringLiteral("00000003"));
    const auto &facturas = d.confirmacion.facturasCredito;
    // The posting takes the documents from the voucher, so the refused pass must not leave its own
    // there as well: three and not six.
    ASSERT_EQ(facturas.size(), 3u);
    double suma = 0;
    for (std::size_t i = 0; i < facturas.size(); ++i) {
        EXPECT_EQ(facturas[i].numero, QStringLiteral("0000000%1").arg(i + 1));
        // The voucher keeps the due dates as 30, 60 and 90 days from the issue date.
        EXPECT_EQ(facturas[i].vencimiento, FacturaDePrueba::kEmision.addDays(30 * qint64(i + 1)));
        suma += facturas[i].importe;
    }
    EXPECT_DOUBLE_EQ(suma, 302.5);
}

// A document is its header alone: the row's header gap, item area and the format's foot print
// nothing; the company's name closes each copy, then the rest of the foot gap.
TEST_P(FacturasDeCredito, CadaCopiaEsLaCabeceraElNombreDeLaEmpresaYElHuecoDelPie)
{
    // Format 3 gets a foot with a label and an amount on purpose: neither may appear in the
    // expected lines.
    formato(u'3', QStringLiteral("P"),
            {campo(u'1', 1, QStringLiteral("L"), 6, u' ', QStringLiteral("Pie")),
             campo(u'1', 10, QStringLiteral("N01"), 10, u'I')});
    // Two copies, with 2 lines of header gap, 4 of item area and 3 of foot gap. The first two
    // counts must have no effect, and of the foot's three lines one is the company's name.
    copiaFR(true, 2, 2, 4, 3);
    DatosPosteo d = aCredito();
    dialogos.respondo(Dialogos::Respuesta::Si);
    const QStringList lineas = renglones(imprimoFC(d));

    QStringList esperadas;
    const QStringList cuotas = {QStringLiteral("00000001 09/04/2026 03 01     100,82"),
                                QStringLiteral("00000002 09/05/2026 03 02     100,82"),
                                QStringLiteral("00000003 08/06/2026 03 03     100,86")};
    const QStringList letras = {QStringLiteral(" CIEN CON 82/100"),
                                QStringLiteral(" CIEN CON 82/100"),
                                QStringLiteral(" CIEN CON 86/100")};
    // The foot gap's two blank lines close each copy; nothing of the header gap or item area.
    for (int k = 0; k < 3; ++k)
        for (int copia = 0; copia < 2; ++copia)
            esperadas << cuotas[k] << letras[k] << QStringLiteral("Ferreteria Sur") << QString()
                      << QString();
    // One more empty entry closes the list, after the 3 x 2 x 5 = 30 lines of the documents.
    esperadas << QString();
    EXPECT_EQ(lineas, esperadas);
}

// For a customer who is a withholding agent the documents keep number, due date, count and place,
// and lose the amount both in figures and in words.
TEST_P(FacturasDeCredito, UnAgenteDeRetencionRecibeDocumentosSinImportes)
{
    copiaFR(true);
    DatosPosteo d = aCredito();
    d.cliente.agenteRetencion = QStringLiteral("S");
    const QStringList lineas = renglones(imprimoFC(d));
    const QStringList impresos = documentos(lineas);
    // documentos() wants the amount's columns to be there, so an empty list means that no first
    // line was printed with one. The next check shows that the line itself did come out.
    EXPECT_TRUE(impresos.isEmpty()) << impresos.join(u'|').toStdString();
    EXPECT_EQ(cuantas(lineas, QStringLiteral("00000001 09/04/2026 03 01")), 1);
    EXPECT_EQ(cuantas(lineas, QStringLiteral("CIEN")), 0);
    // An amount has a decimal comma, so a job without commas has no amount anywhere.
    EXPECT_EQ(cuantas(lineas, QStringLiteral(",")), 0);
}

// A row that prints no priced copy (a delivery-note row, or a priced one of 0 copies) prints no
// document: no number is taken and no document is recorded for the posting.
TEST_P(FacturasDeCredito, SinCopiaQueLosImprimaNoSeTomaNingunNumero)
{
    struct Caso
    {
        const char *nombre;
        bool valorizada;
        int copias;
    };
    // Two different ways to reach zero papers: the row is of the wrong kind, or it is priced but
    // multiplies by 0.
    for (const Caso &caso : {Caso{"delivery-note row", false, 1}, Caso{"0 copies", true, 0}}) {
        SCOPED_TRACE(caso.nombre);
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI141FR%'"));
        copiaFR(caso.valorizada, caso.copias);
        DatosPosteo d = aCredito();
        ExtremoDelPuerto extremo(m_puerto);
        // Having nothing to print is not a failure, so the caller may go on with the posting. What
        // must not happen is taking numbers for documents that do not exist on paper.
        EXPECT_TRUE(ImprimoFacturasCredito(d));
        EXPECT_TRUE(ultimoNumero().isEmpty());
        EXPECT_TRUE(d.confirmacion.facturasCredito.empty());
        // With no paper out, the question about the print is not asked either.
        EXPECT_TRUE(dialogos.mostrados().isEmpty());
    }
}

// With the invoice in foreign currency and a rate of 4, the instalment is printed in both
// currencies: N01 in the invoice's own and N02 converted.
TEST_P(FacturasDeCredito, EnMonedaExtranjeraLaCuotaVaEnSuMonedaYLaFacturaConSuTotal)
{
    // Line 3: the instalment in the other currency and the invoice's total.
    fila(QStringLiteral("SI6413C007"), campo(u'3', 1, QStringLiteral("N02"), 10, u'I'));
    // The keys C007 and C008 follow the six header entries written by SetUp, so these fields are
    // added to the document and do not replace any.
    fila(QStringLiteral("SI6413C008"), campo(u'3', 12, QStringLiteral("N04"), 10, u'I'));
    copiaFR(true);
    DatosPosteo d = aCredito();
    d.cabecera.monedaOrigen = QStringLiteral("E");
    d.cabecera.cotizacion = 4;
    const QStringList lineas = renglones(imprimoFC(d));
    // value(0) gives an empty string when no document was printed, so the comparison fails cleanly
    // instead of reading past the end of the list.
    EXPECT_EQ(documentos(lineas).value(0), QStringLiteral("00000001 09/04/2026 03 01 100,82"));
    // 100.82 at 4 is 403.28 in pesos, the last 100.86 is 403.44; the invoice's total is in its
    // own currency, not 0.
    EXPECT_EQ(cuantas(lineas, QStringLiteral("    403,28     302,50")), 2);
    EXPECT_EQ(cuantas(lineas, QStringLiteral("    403,44     302,50")), 1);
}

TMOX_MOTORES_DE_PRUEBA(FacturasDeCredito);

} // namespace
