// The printed petty-cash rendering on each engine: its exact text on a direct printer writing
// to a file (a line with its supplier voucher and one without, the totals), an empty
// rendering, and a print the user takes as wrong coming out again from its first page.

#include "ClsMovfdosc.h"
#include "FRMSalida.h"
#include "ImpresionFondoFijo.h"
#include "LineaFondoFijo.h"
#include "PruebaFondoFijo.h"
#include "RegistroListado.h"
#include "VentanasDePrueba.h"

#include <QPushButton>

#include <gtest/gtest.h>

// Named, since the test program's sources are compiled together.
namespace PruebaImpresionFondoFijo {

using Dialogos::Respuesta;
using FondoFijo::Clave;
using FondoFijo::Linea;
using FondoFijo::Rendicion;
using ImpresionFondoFijo::Datos;

// Both the header stored in SetUp and the key in datos() use this day, and encabezado() expects it
// written out as 10/03/26, so the three change together.
const QDate kDiaImpreso(2026, 3, 10);

// Fixture for the printing tests: SetUp stores the rendering's header, guardo() adds the lines to
// it, and impreso() returns what reached the file for comparison with encabezado() plus the
// expected body.
class ImpresionFF : public PruebaFondoFijo
{
protected:
    void SetUp() override
    {
        PruebaFondoFijo::SetUp();
        // A skip or fatal failure in the base set-up only returns from that function, so without
        // this check the code below would go on to use the connection.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The 21-character name is stored padded to 40, yet the heading still expects "Pagina: 1"
        // at offset 116.
        DatosGenerales.NombreEmpresa = QStringLiteral("FERRETERIA DEL SUR SA").leftJustified(40);
        impresoraEnArchivo();
        // The header has to exist before any test calls guardo(), which reads it back by the same
        // date, code, branch, number and letter.
        ClsMovfdosc m;
        m.setConexionActiva(*ConexionGestion);
        m.setFecha(kDiaImpreso);
        m.setCODIGO(QStringLiteral("RF"));
        m.setCASA(QStringLiteral("0001"));
        m.setNUMERO(QStringLiteral("00000012"));
        m.setLetra(QStringLiteral("F"));
        m.setTexto(QStringLiteral("Gastos de marzo"));
        m.setORIGMOV(FondoFijo::kOrigen);
        ASSERT_TRUE(m.Grabar(QStringLiteral("I")));
    }
    // Key and text must match the header stored in SetUp. Cost centre and value stay unset, which
    // is why encabezado() expects blanks in their places.
    static Datos datos()
    {
        Datos d;
        d.clave = {kDiaImpreso, QStringLiteral("RF"), QStringLiteral("0001"),
                   QStringLiteral("00000012"), QStringLiteral("F")};
        d.texto = QStringLiteral("Gastos de marzo");
        d.cuenta = QStringLiteral("K");
        d.nombreCuenta = QStringLiteral("Caja chica");
        return d;
    }
    // The rendering stored as an acceptance writes it.
    void guardo(const std::vector<Linea> &lineas)
    {
        Rendicion r;
        r.clave = datos().clave;
        r.texto = datos().texto;
        r.contrapartida.cuenta = QStringLiteral("K");
        r.contrapartida.tipoCuenta = QStringLiteral("E");
        for (const Linea &l : lineas) {
            // The index of the new row also gives the line its printed number, counted from 1:
            // index 0 becomes "0001". An empty list adds no row at all.
            const int fila = r.renglones.Agrego();
            FondoFijo::PoneCampos(l, r.renglones[fila], fila, true, tasas);
        }
        ClsMovfdosc cabeza;
        cabeza.setConexionActiva(*ConexionGestion);
        ASSERT_TRUE(cabeza.Leer(r.clave.fecha, r.clave.codigo, r.clave.casa, r.clave.numero,
                                r.clave.letra));
        // A refusal is reported together with the last message shown to the user, which tells why
        // the rendering was not accepted.
        ASSERT_EQ(FondoFijo::Acepto(r, cabeza, {QStringLiteral("ZC"), tasas}),
                  FondoFijo::Aceptacion::Aceptada)
            << ultimoMensaje().toStdString();
    }
    QStringList impreso()
    {
        return impresoEnArchivo(
            [this](RegistroListado &r) { return ImpresionFondoFijo::Imprimo(r, datos(), tasas); });
    }
    // The lines of the page heading, the first page's account and value among them, as the
    // printer receives them: without trailing blanks.
    static QStringList encabezado()
    {
        const QString raya(131, QLatin1Char('-'));
        // Nine entries, the last one the empty line before the first row. The reprint test cuts
        // the same nine from its output, so a heading line added here changes that count too.
        return {QStringLiteral("FERRETERIA DEL SUR SA").leftJustified(116) +
                    QStringLiteral("Pagina: 1"),
                QStringLiteral("Fecha: 10/03/26").leftJustified(54) +
                    QStringLiteral("RENDICION DE FONDO FIJO"),
                raya,
                QStringLiteral("CUENTA: K") + QString(12, QLatin1Char(' ')) +
                    QStringLiteral("Caja chica") + QString(20, QLatin1Char(' ')) +
                    QStringLiteral(" CCOSTO: ") + QString(43, QLatin1Char(' ')) +
                    QStringLiteral(" COMPR.: RF 0001-00000012"),
                QStringLiteral("VALOR: ") + QString(2 + 2 + 13 + 2, QLatin1Char(' ')) +
                    QStringLiteral("F.VTO: ") + QString(10 + 3, QLatin1Char(' ')) +
                    QStringLiteral("Gastos de marzo"),
                raya,
                QStringLiteral("CUENTA       NOMBRE            C.COSTO      CONCEPTO          DH "
                               "IMPORTE M.L. IMPORTE M.E. M PROVEED COD.   COMPROBANTE FECHA"),
                raya,
                QString()};
    }
};

TEST_P(ImpresionFF, LaRendicionSaleConSuTextoExacto)
{
    Linea factura;
    factura.cuenta = QStringLiteral("G");
    // The expected row shows just "Gastos varios", although "Gastos varios de" would also fit the
    // 17 characters of the name column: this longer text is not what gets printed.
    factura.nombreCuenta = QStringLiteral("Gastos varios de la oficina");
    factura.concepto = QStringLiteral("Resmas y biromes");
    // Index 0 is the line amount, 1 the taxed net and 3 its VAT. Only the 100 is printed on this
    // row; the 21 reaches the total through the separate line on account T.
    factura.ml[0] = 100;
    factura.ml[1] = 100;
    factura.ml[3] = 21;
    factura.genera = true;
    factura.proveedor = QStringLiteral("S1");
    factura.codigo = QStringLiteral("FA");
    factura.letra = QStringLiteral("A");
    factura.sucursal = QStringLiteral("0003");
    factura.numero = QStringLiteral("00000456");
    factura.real = factura.numero;
    factura.emision = QDate(2026, 3, 8);
    factura.tasa1 = QStringLiteral("1");
    // With no voucher of its own, this line's row ends right after the foreign amount, without
    // trailing blanks.
    Linea iva;
    iva.cuenta = QStringLiteral("T");
    iva.nombreCuenta = QStringLiteral("IVA credito");
    iva.concepto = factura.concepto;
    iva.ml[0] = 21;
    iva.me[0] = 2.1;
    guardo({factura, iva});

    QStringList esperadas = encabezado();
    // Rows write amounts with a decimal point and the total with a comma, but both end at offsets
    // 77 and 90. The 25 equals signs start at 65 and span the two 12-character columns and the
    // blank between them. The totals are 100 + 21 = 121,00 and 0 + 2.10 = 2,10.
    esperadas << QStringLiteral("G            Gastos varios     ") + QString(13, QLatin1Char(' ')) +
                     QStringLiteral("Resmas y biromes   D       100.00         0.00 L S1      "
                                    "FA A 0003-00000456 08/03/2026")
              << QStringLiteral("T            IVA credito       ") + QString(13, QLatin1Char(' ')) +
                     QStringLiteral("Resmas y biromes   D        21.00         2.10")
              << QString(65, QLatin1Char(' ')) + QString(25, QLatin1Char('='))
              << QStringLiteral("TOTAL RENDICION:").leftJustified(65) +
                     QStringLiteral("      121,00         2,10");
    EXPECT_EQ(impreso(), esperadas);
}

TEST_P(ImpresionFF, UnaRendicionVaciaImprimeSuRenglonEnBlancoYTotalesEnCero)
{
    guardo({});
    QStringList esperadas = encabezado();
    // With no lines, one empty line still stands between the heading and the totals rule.
    esperadas << QString() << QString(65, QLatin1Char(' ')) + QString(25, QLatin1Char('='))
              << QStringLiteral("TOTAL RENDICION:").leftJustified(65) +
                     QStringLiteral("        0,00         0,00");
    EXPECT_EQ(impreso(), esperadas);
}

// A print the user takes as wrong comes out whole again, its pages numbered from 1.
TEST_P(ImpresionFF, NoVuelveAImprimirDesdeLaPrimeraPagina)
{
    guardo({});
    int opciones = 0;
    // Registered before ListaFF runs, since the options window opens inside that call and has to
    // be accepted from here.
    alMostrarse<FRMSalida>([&](FRMSalida *v) {
        ++opciones;
        v->findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->click();
    });
    // Answers are used in order: No to the first print causes the second, and Si to that one ends
    // the loop.
    dialogos.respondo(Respuesta::No);
    dialogos.respondo(Respuesta::Si);
    ImpresionFondoFijo::ListaFF(datos(), tasas);
    EXPECT_EQ(opciones, 1) << "the output is chosen once";
    // One question for each attempt, so two in all.
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    for (const Dialogos::Mensaje &m : dialogos.mostrados()) {
        EXPECT_EQ(m.texto, QStringLiteral("Impresión correcta ?"));
        EXPECT_EQ(m.titulo, QStringLiteral("Fondo Fijo"));
    }
    // The port's file keeps the last attempt, which starts again on page 1.
    const QStringList ultimo = recibido();
    // Stops the test here when nothing was received, because front() needs a list with at least
    // one line.
    ASSERT_FALSE(ultimo.isEmpty());
    EXPECT_TRUE(ultimo.front().endsWith(QLatin1String("Pagina: 1")));
    EXPECT_EQ(ultimo.mid(0, 9), encabezado());
}

// Parameterised tests run only through an instantiation; this one covers every TEST_P of the
// fixture, including those added later.
TMOX_MOTORES_DE_PRUEBA(ImpresionFF);

} // namespace PruebaImpresionFondoFijo
