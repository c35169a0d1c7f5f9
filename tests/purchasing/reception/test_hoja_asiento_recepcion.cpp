// The entry sheet of a reception's supplier voucher, printed to a PDF logical printer on each
// engine: only when the user says Yes to its question, on the reception's fixed copy rows, the
// copy without a name under the movement code's description, the reception's own numbers, and
// the signatures of installation HOVE; and line by line on a direct printer, carried over a page
// break, with each installation's own lines.

#include "AsientoRecepcion.h"
#include "CabeceraProveedor.h"
#include "CopiasDePrueba.h"
#include "DatosGenerales.h"
#include "EstacionDePrueba.h"
#include "ExtremoDelPuerto.h"
#include "RutinasBaseDatos.h"
#include "TextoDePdf.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Prints the accounting entry of one small goods reception and compares the sheet with text worked
// out by hand. SetUp fills the database with the supplier, the article, the code tables and a copy
// row, and recepcion() builds from them a session whose entry is already generated, ready for
// AsientoImprime. One test reads the sheet back from a PDF; the other points the same copy row at
// a direct printer and compares the lines its port received. The global DatosGenerales carries the
// formats and the installation code into the printing, so the fixture saves it first and puts it
// back afterwards.
class HojaAsientoRecepcion : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // A skip or a fatal failure in the base SetUp only leaves that function, so it has to be
        // checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The copy must be taken before the assignments below, since TearDown restores the global
        // from it.
        m_guardados = DatosGenerales;
        DatosGenerales.NombreEmpresa = QStringLiteral("Compras Norte");
        DatosGenerales.NMOD.clear();
        DatosGenerales.PAIS.clear();
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
        DatosGenerales.ImpProv = QStringLiteral("T");
        // Both imputation columns hold 2.1.01, the account the credit line of the sheet is
        // expected to show.
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,IMPUTACML,IMPUTACME) VALUES "
                               "('0000010','Diez S.A.','2.1.01','2.1.01')"));
        // IMPCOMPRA gives the debit account 4.1.01, and tax 21 leads to the table row inserted
        // next.
        ejecuto(QStringLiteral("INSERT INTO ARTICULO (NUMERO,DESCRIP,IMPUESTOS,INVENTARIO,"
                               "IMPCOMPRA) VALUES ('A1','Tornillo','21','S','4.1.01')"));
        filaTablas(QStringLiteral("SI021A21"),
                   funcionTablas({{1, "IVA 21"}, {19, "DCCCC"}, {26, "  21.00"}, {61, "1"}}));
        // The text at position 1 is what the PDF test looks for, because the copy row there has no
        // name of its own.
        filaTablas(
            QStringLiteral("SI121RC"),
            funcionTablas({{1, "Recepcion Merc"}, {16, "FP"}, {22, "E"}, {50, "PM1"}, {60, "+"}}));
        // These three rows become the three lines of the entry: "*" comes out as the article's
        // account 4.1.01, 1.1.05 stands as written, and "/" comes out as the supplier's 2.1.01.
        filaTablas(QStringLiteral("SI561M101"), funcionTablas({{1, "*"}, {16, "D"}, {17, "1"}}));
        filaTablas(QStringLiteral("SI561M102"),
                   funcionTablas({{1, "1.1.05"}, {16, "D"}, {17, "3"}}));
        filaTablas(QStringLiteral("SI561M103"), funcionTablas({{1, "/"}, {16, "H"}, {17, "D"}}));
        // The account description "Cuenta" is printed on every imputation line, and linea() in the
        // second test expects it.
        for (const char *cuenta : {"4.1.01", "2.1.01", "1.1.05"})
            filaTablas(QStringLiteral("SI431") + QLatin1String(cuenta),
                       funcionTablas({{1, "Cuenta"}}));
        m_pdf = definoPdfAutomatico(QStringLiteral("PDF Compras"));
        // The reception's copy row, without a name: twenty lines a page on printer 02.
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI141IM11',") +
                RutinasBaseDatos::ComillasSQLExactas(CopiaDePrueba(
                    QString(), QStringLiteral("N"), 0, 22, 1, 1, QStringLiteral("02"))) +
                QLatin1Char(')'));
    }
    void TearDown() override
    {
        DatosGenerales = m_guardados;
        EstacionDePrueba::TearDown();
    }

    // Builds the reception in the order the calculation needs: movement type and tax letters, then
    // the factors, then the item, and the entry last. One unit at 1000 with 21 % of VAT gives
    // debits of 1000 and 210 against a credit of 1210.
    Recepcion::SesionRecepcion recepcion()
    {
        Recepcion::SesionRecepcion s;
        Recepcion::Cabecera &c = s.cabecera;
        c.proveedor = QStringLiteral("0000010");
        c.razonSocial = QStringLiteral("Diez S.A.");
        c.codigoMovimiento = QStringLiteral("RC");
        // Fills the movement type from the RC row of SetUp. It is an EXPECT because gtest's ASSERT
        // macros can't be used in a function that returns a value.
        EXPECT_TRUE(CtaCteProveedores::LeoCodMovimiento(c.codigoMovimiento, c.tipo));
        c.contable = c.emision = c.vencimiento = QDate(2026, 3, 2);
        // Differs on purpose from the supplier's number below: the sheet and the PDF name must
        // show 0003-00001234, not this one.
        c.numero = QStringLiteral("000100000042");
        c.nroRealS = QStringLiteral("0003");
        c.nroReal = QStringLiteral("00001234");
        c.generaCtaCte = true;
        // Slots and lines are counted from 1 here. The letter A matches the A in the tax row's
        // key, SI021A21.
        for (int slot = 1; slot <= 2; ++slot)
            for (int linea = 1; linea <= 5; ++linea)
                s.impuestos.letras[std::size_t(slot)][std::size_t(linea)] = QStringLiteral("A");
        s.CalculoFactores();
        RegistroItemRecepcion r;
        r.Articulo = QStringLiteral("A1");
        r.Deposito = QStringLiteral("01");
        r.Cantidad = r.Bultos = 1;
        r.Precio = 1000;
        EXPECT_TRUE(s.AgregoItem(r));
        Recepcion::GeneroAsiento(s);
        return s;
    }
    // The name is made of the supplier, the voucher's real number and the movement code. m_pdf is
    // joined as it is, so it must already end in a separator.
    QString pdf() const { return m_pdf + QStringLiteral("CP0000010-000300001234-RC-IM.pdf"); }

private:
    struct DatosGenerales m_guardados;
    QString m_pdf;
};

TEST_P(HojaAsientoRecepcion, LaHojaSeImprimeSoloSiSeLaPideConLosNumerosDeLaRecepcion)
{
    struct Caso
    {
        const char *nombre;
        Dialogos::Respuesta respuesta;
        const char *instalacion;
        bool impresa;
        const char *firmas;
    };
    // The No case can leave the signatures null because the loop goes on to the next case before
    // reading them.
    const Caso casos[] = {
        {"No", Dialogos::Respuesta::No, "", false, nullptr},
        {"Sí", Dialogos::Respuesta::Si, "", true, "| Confecciono | Controlo | Autorizo |"},
        {"HOVE", Dialogos::Respuesta::Si, "HOVE", true, "| Generador | Confecciono |"},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nombre);
        DatosGenerales.NMOD = QLatin1String(k.instalacion);
        // Both Yes cases write the same file name, so a sheet left by an earlier pass would make
        // the existence check meaningless.
        QFile::remove(pdf());
        dialogos.respondo(k.respuesta);
        Recepcion::AsientoImprime(recepcion(), QStringLiteral("Recepción de Stock"));
        EXPECT_TRUE(dialogos.textos().contains(QStringLiteral("Desea Imprimir el Asiento ?")));
        // Fatal, since the checks that follow read the file.
        ASSERT_EQ(QFile::exists(pdf()), k.impresa);
        if (!k.impresa)
            continue;
        // Collapsing runs of blanks lets the padded signature boxes match the short texts of the
        // cases: "|  Controlo  |" becomes "| Controlo |".
        const QString texto = TextoDePdf(pdf()).simplified();
        EXPECT_TRUE(texto.contains(QStringLiteral("Compras Norte"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("Recepcion Merc")));
        EXPECT_TRUE(texto.contains(QStringLiteral("Numero :0003-00001234 Cod:RC")));
        // The reception applies to no other voucher, so its number prints as zeros.
        EXPECT_TRUE(texto.contains(QStringLiteral("Aplicac.:0000-00000000 Cod:RC")));
        EXPECT_TRUE(texto.contains(QStringLiteral("4.1.01")));
        EXPECT_TRUE(texto.contains(QStringLiteral("1.210,00")));
        EXPECT_TRUE(texto.contains(QLatin1String(k.firmas)));
    }
}

// The sheet line by line on a direct printer, two imputation lines a page: the head with the
// reception's columns, the third line carried to the next page under "TRANSPORTE", the total and
// the signatures; installation ZOBE's head names the supplier's cheque order, income-tax regime
// and the voucher's currency, HOVE signs with its generator and gives no income-tax line, BOMU
// adds its three lines for the load date, the work and the addressee.
TEST_P(HojaAsientoRecepcion, LaHojaLineaALineaConTransporteYCadaInstalacion)
{
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET ORDENCHEQ = 'Diez Orden', RETGAN = 'S' "
                           "WHERE NUMERO = '0000010'"));
    // SetUp has already inserted this key, so the row is updated. The line count includes two more
    // than the imputation lines that fit: 22 gave twenty, and 4 gives two, which forces the
    // three-line entry over a page break.
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION = ") +
            RutinasBaseDatos::ComillasSQLExactas(CopiaDePrueba(QStringLiteral("ORIGINAL"),
                                                               QStringLiteral("N"), 0, 4, 1, 1,
                                                               QStringLiteral("01"))) +
            QStringLiteral(" WHERE CLAVE = 'SI141IM11'"));
    const QString puerto = definoMatricialEnPuerto();
    // Each framed row is 79 characters wide: 77 between two bars. The other rows are padded to 78
    // before their closing bar.
    const QString borde = QLatin1Char('|') + QString(77, u'-') + QLatin1Char('|');
    const QString vacia = QLatin1Char('|') + QString(77, u' ') + QLatin1Char('|');
    // Builds the head expected on both pages. The argument is a complete extra row, placed before
    // the column titles and left out when empty.
    const auto cabeza = [&](const QString &ganancias) {
        QStringList l = {
            borde,
            QStringLiteral("|Compras Norte") + QString(49, u' ') +
                QStringLiteral("ORIGINAL       |"),
            vacia,
            QStringLiteral("| Proveedor    : 0000010  Diez S.A.").leftJustified(78) + u'|',
            QStringLiteral("| Emision :02/03/2026  Vencimiento :02/03/2026  Contabilizacion "
                           ":02/03/2026")
                    .leftJustified(78) +
                u'|',
            QString(u'|' + QString(48, u' ') + QStringLiteral("Numero  :0003-00001234 Cod:RC"))
                    .leftJustified(78) +
                u'|',
            QStringLiteral("| Comprobante  : 0003-00001234").leftJustified(49) +
                QStringLiteral("Aplicac.:0000-00000000 Cod:RC").leftJustified(29) + u'|'};
        if (!ganancias.isEmpty())
            l << ganancias;
        l << borde
          << QStringLiteral(
                 "|IMPUTACION   DESCRIPCION       COSTOS       D/H IMPORTE M.LOC. IMPORTE M.EXT.|")
          << borde;
        return l;
    };
    // One text serves both amount columns because at the rate of 1 local and foreign amounts are
    // equal. The twelve blanks are the empty COSTOS column.
    const auto linea = [](const char *cuenta, const char *dh, const char *ml) -> QString {
        return QString(u'|' + QString::fromLatin1(cuenta).leftJustified(13) +
                       QStringLiteral("Cuenta") + QString(11, u' ') + u' ' + QString(12, u' ') +
                       QStringLiteral("  ") + QLatin1String(dh) + QStringLiteral("  ") +
                       QString::fromLatin1(ml).rightJustified(14) + u' ' +
                       QString::fromLatin1(ml).rightJustified(14))
                   .leftJustified(78) +
               u'|';
    };
    const QString transporte = QStringLiteral("|          TRANSPORTE").leftJustified(78) + u'|';
    // Titles, separator and one empty row; the expected sheet repeats the last row twice more to
    // complete the signature boxes.
    const QStringList firmas = {
        QStringLiteral(
            "| Confecciono |  Controlo  |  Autorizo  |   Firma   |   Firma   |  Auditoria  |"),
        QStringLiteral(
            "|-------------+------------+------------+-----------+-----------+-------------|"),
        QStringLiteral(
            "|             |            |            |           |           |             |")};
    const QStringList firmasHove = {
        QStringLiteral(
            "| Generador | Confecciono |  Controlo  |  Autorizo  |   Firma   |  Auditoria  |"),
        QStringLiteral(
            "|-----------+-------------+------------+------------+-----------+-------------|"),
        QStringLiteral(
            "|           |             |            |            |           |             |")};
    const QString hoy = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // ganancias goes into the head of both pages, while despues follows the closing border of the
    // last one.
    struct Caso
    {
        const char *instalacion;
        QString ganancias;
        QStringList firmas;
        QStringList despues;
    } casos[] = {
        {"", {}, firmas, {}},
        {"ZOBE",
         QStringLiteral("| Orden:") + QStringLiteral("Diez Orden").leftJustified(35) + u' ' +
             QStringLiteral("S").leftJustified(27) + QStringLiteral(" M.: L |"),
         firmas,
         {}},
        {"HOVE", {}, firmasHove, {}},
        {"BOMU",
         {},
         firmas,
         {QStringLiteral("Fecha de carga del comprobante ...:") + hoy,
          QStringLiteral("Obra .............................:"),
          QStringLiteral("Destinado a ......................:")}},
    };
    // The same reception for all (at the rate of 1), its amounts computed before the
    // installation is set: only the sheet changes with it.
    const Recepcion::SesionRecepcion s = recepcion();
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.instalacion);
        DatosGenerales.NMOD = QLatin1String(k.instalacion);
        const QStringList cab = cabeza(k.ganancias);
        QStringList esperadas = cab;
        esperadas << linea("4.1.01", "D", "1.000,00") << linea("1.1.05", "D", "210,00")
                  << transporte << QString();
        // With the empty line above, twelve blank lines separate the pages. The number is the same
        // under ZOBE, though its head is one row longer.
        esperadas << QStringList(11, QString()) << cab << transporte
                  << linea("2.1.01", "H", "1.210,00") << vacia << vacia << borde
                  << (QStringLiteral("|             TOTAL FACTURA :") + QString(20, u' ') +
                      QStringLiteral("1.210,00").rightJustified(14) + u' ' +
                      QStringLiteral("1.210,00").rightJustified(14) + u'|')
                  << borde << k.firmas << k.firmas.last() << k.firmas.last() << borde << k.despues;
        dialogos.respondo(Dialogos::Respuesta::Si);
        // A new reader for each case, set on the port before printing, keeps one installation's
        // lines out of the next comparison.
        ExtremoDelPuerto extremo(puerto);
        Recepcion::AsientoImprime(s, QStringLiteral("Recepción de Stock"));
        QStringList lineas = LineasRecortadasDelPuerto(extremo.recibido());
        // Only blank lines after the sheet are dropped; those between the pages stay and are
        // compared.
        while (!lineas.isEmpty() && lineas.last().isEmpty())
            lineas.removeLast();
        EXPECT_EQ(lineas, esperadas) << lineas.join(u'\n').toStdString();
    }
}

// TEST_P bodies run only once their suite is instantiated, which happens here for both tests.
TMOX_MOTORES_DE_PRUEBA(HojaAsientoRecepcion);

} // namespace
