// The control listing of the customer-side tax files: each type's listing of one small company
// against its expected text, written by hand from the headings and the line layouts; the last
// page asked for ends the listing only, a listing the user stops ends the run with no file, and
// a listing that printed nothing is discarded while the run still ends well.

#include "ArchivosDeSalida.h"
#include "ControlSoporte.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "GeneroSoporteClientes.h"
#include "ListadoDePrueba.h"
#include "PaginasListado.h"
#include "RegistroListado.h"
#include "ResumenArchivos.h"
#include "RutasDePrueba.h"
#include "RutinasBaseDatos.h"
#include "SalidaListado.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

// Named, since the test sources are compiled together.
namespace PruebaControlSoporteClientes {

using namespace SoporteClientes;

// Most tests fill the company with empresa(), build a request with pedido() and run a type through
// listo(), which returns the printed listing. The tax files are left in m_carpeta and the summary
// in m_resumen, where the test can check them after the run.
class ControlSoporteClientes : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // Leaving here keeps m_datos empty, which tells TearDown that there is nothing to put
        // back.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The copy has to be taken before the lines below change the company's data.
        m_datos.emplace(DatosGenerales);
        DatosGenerales.NombreEmpresa = QStringLiteral("Distribuidora Norte SA");
        DatosGenerales.PAIS.clear();
        DatosGenerales.NMOD.clear();
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.Cuit = QStringLiteral("30-50000000-7");
    }
    void TearDown() override
    {
        // Restores the whole structure, so a field that a later test changes needs no line of its
        // own here. The check covers a SetUp that left early.
        if (m_datos)
            DatosGenerales = *m_datos;
        EmpresaDePrueba::TearDown();
    }

    // A date of 2026 written for SQL. The month is November, the period asked for, unless another
    // is given.
    static QString dia(int d, int mes = 11)
    {
        return RutinasBaseDatos::FechaSQL(QDate(2026, mes, d));
    }

    // November 2026 of two customers and an occasional one: an invoice with both perceptions,
    // a credit note applied to an invoice of October and one applied to that invoice, an
    // occasional customer's untaxed invoice, an annulled invoice, one of branch 8888 and the
    // receipt that bore the withholdings.
    void empresa()
    {
        // The invoice's row carries "+" and the credit note's "-", in agreement with the SIGNO of
        // 1 and -1 given to their vouchers below.
        filaTablas(QStringLiteral("SI121FA"), funcionTablas({{16, "FC"}, {26, "S"}, {60, "+"}}));
        filaTablas(QStringLiteral("SI121NC"), funcionTablas({{16, "NC"}, {26, "S"}, {60, "-"}}));
        filaTablas(QStringLiteral("SI021C01"), funcionTablas({{16, "01"}}));
        ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO, RAZONSOC, CUIT, IMPUESTO, IGRBRT) "
                               "VALUES ('0000012', 'Ferreteria Sur SA', '30-71234567-9', '01', "
                               "'901234567')"));
        // The occasional customer's row has no tax number; the name and number of the actual buyer
        // are on the voucher itself.
        ejecuto(QStringLiteral(
            "INSERT INTO CLIENTES (NUMERO, RAZONSOC) VALUES ('9900001', 'Ocasionales')"));
        // The order matters: the helper below fills the first seven columns and the last, and the
        // text of values passed to it has to supply the eleven from RAZSOCIAL to SIGNO in exactly
        // this sequence.
        const QString columnas = QStringLiteral(
            "INSERT INTO CTACLICOMP (CLIENTE, NROINTERNO, CODIGO, LETRA, NROREAL, NROREALCLI, "
            "FECEMISION, RAZSOCIAL, CUIT, MONEDAORIG, COTIZACION, TOTALML, GRAVT1ML, NOGRAVT1ML, "
            "IVAT1ML, PERCIBML, PERCIVAML, SIGNO, FECANULACION) VALUES ");
        // The customer's number is used twice, as CLIENTE and as NROREALCLI, which is why %1
        // appears again at the end of the placeholders. Without an annulment date the column gets
        // NULL.
        const auto comprobante = [&](const char *cliente, const char *interno, const char *codigo,
                                     const char *letra, const char *numero, int d,
                                     const char *valores, const QString &anulacion = {}) {
            ejecuto(columnas +
                    QStringLiteral("('%1', '%2', '%3', '%4', '%5', '%1', ")
                        .arg(QLatin1String(cliente), QLatin1String(interno), QLatin1String(codigo),
                             QLatin1String(letra), QLatin1String(numero)) +
                    dia(d) + QStringLiteral(", ") + QLatin1String(valores) + QStringLiteral(", ") +
                    (anulacion.isEmpty() ? QStringLiteral("NULL") : anulacion) + QLatin1Char(')'));
        };
        // The total is the sum of its parts: 1000 taxed + 210 of VAT + 15.5 + 30.25 of perceptions
        // = 1255.75.
        comprobante("0000012", "000000000001", "FA", "A", "000100000123", 5,
                    "'', '', 'L', 1, 1255.75, 1000, 0, 210, 15.5, 30.25, 1");
        // A credit note keeps its amounts positive; just the SIGNO of -1 marks it as a
        // subtraction.
        comprobante("0000012", "000000000002", "NC", "A", "000100000124", 12,
                    "'', '', 'L', 1, 121, 100, 0, 21, 0, 2.1, -1");
        // The whole 50 is in the untaxed column, and the name and tax number are given here
        // because the customer's row lacks them.
        comprobante("9900001", "000000000003", "FA", "B", "000200000007", 20,
                    "'Juan Perez', '20-11111111-2', 'L', 1, 50, 0, 50, 0, 0, 0, 1");
        // Issued on the 21st and annulled on the 22nd, so both dates are within the period.
        comprobante("0000012", "000000000004", "FA", "A", "000100000125", 21,
                    "'', '', 'L', 1, 500, 413.22, 0, 86.78, 0, 0, 1", dia(22));
        // The first four digits of the number are the branch. 8888 isn't among the branches
        // pedido() asks for, though the voucher has a perception that would otherwise count.
        comprobante("0000012", "000000000005", "FA", "A", "888800000001", 25,
                    "'', '', 'L', 1, 100, 100, 0, 0, 0, 5, 1");
        comprobante("0000012", "000000000006", "NC", "A", "000100000126", 26,
                    "'', '', 'L', 1, 60.5, 50, 0, 10.5, 0, 0, -1");
        // The receipt has a total but no issue date. Its internal number, 7, is the one the
        // Capital withholding refers to.
        ejecuto(QStringLiteral("INSERT INTO CTACLICOMP (CLIENTE, NROINTERNO, CODIGO, NROREAL, "
                               "NROREALCLI, TOTALML) VALUES ('0000012', '000000000007', 'RC', "
                               "'000100000900', '0000012', 9000)"));
        // The first arg call fills %1 to %4 in a single pass. The two that follow each take the
        // lowest place left, the rate in %5 and then the amount in %6, so they can't be swapped.
        const auto percepcion = [&](const char *cliente, const char *interno, const char *codigo,
                                    const char *jurisdiccion, double alicuota, double importe) {
            ejecuto(QStringLiteral("INSERT INTO CTACLIPERCEP (CLIENTE, NROINTERNO, CODIGO, "
                                   "JURISDICCION, SITUACION, ALICUOTA, IMPORTEML) VALUES ('%1', "
                                   "'%2', '%3', '%4', '1', %5, %6)")
                        .arg(QLatin1String(cliente), QLatin1String(interno), QLatin1String(codigo),
                             QLatin1String(jurisdiccion))
                        .arg(alicuota)
                        .arg(importe));
        };
        // The amounts follow from the taxed base of each voucher: 3 % of 1000 is 30, of 100 is 3
        // and of 50 is 1.5.
        percepcion("0000012", "000000000001", "FA", "CF", 3, 30);
        percepcion("0000012", "000000000002", "NC", "CF", 3, 3);
        percepcion("0000012", "000000000005", "FA", "CF", 3, 3);
        percepcion("0000012", "000000000006", "NC", "CF", 3, 1.5);
        // At 1.5 % the base of 1000 gives 15 and that of 50 gives 0.75. The occasional customer's
        // row has a rate and an amount of zero, a case the Córdoba listing has to deal with too.
        percepcion("0000012", "000000000001", "FA", "CB", 1.5, 15);
        percepcion("9900001", "000000000003", "FA", "CB", 0, 0);
        percepcion("0000012", "000000000006", "NC", "CB", 1.5, 0.75);
        // The October invoice the first note was applied to, and the invoice of the period the
        // second one was.
        const QString ledger = QStringLiteral(
            "INSERT INTO CTACLI (CLIENTE, CABEZA, CODCABEZA, APLICADO, CODAPLICAD, NROINTERNO, "
            "LETRA, NROREAL, FECEMISION) VALUES ('0000012', ");
        // An invoice's own row has a zero APLICADO and carries the letter, number and date. This
        // invoice has no row in CTACLICOMP, so those details can be found just here.
        ejecuto(ledger +
                QStringLiteral("'000000000009', 'FA', '000000000000', 'FA', '000000000009', 'A', "
                               "'000100000099', ") +
                dia(28, 10) + QLatin1Char(')'));
        // An application row: the invoice is in CABEZA and the note in APLICADO. Letter, number
        // and date are NULL, so they have to be read from the invoice's own row, through the
        // shared CABEZA.
        ejecuto(ledger +
                QStringLiteral("'000000000009', 'FA', '000000000002', 'NC', '000000000002', NULL, "
                               "NULL, NULL)"));
        ejecuto(ledger +
                QStringLiteral("'000000000001', 'FA', '000000000000', 'FA', '000000000001', 'A', "
                               "'000100000123', ") +
                dia(5) + QLatin1Char(')'));
        // The second note, number 6, goes against invoice 1, which is in the same period and has
        // its own voucher.
        ejecuto(ledger +
                QStringLiteral("'000000000001', 'FA', '000000000006', 'NC', '000000000006', NULL, "
                               "NULL, NULL)"));
        // Each withholding on a receipt of its own; Capital's on the one of 9000.
        const auto retencion = [&](const char *interno, const char *tipo, const char *jurisdiccion,
                                   int d, const char *valores) {
            // The text of values covers NROOP, CARTA, IMPRETEN and REGIMEN, in that order, after
            // the date.
            ejecuto(
                QStringLiteral("INSERT INTO CTACLIRETEN (CLIENTE, NROINTERNO, CODIGO, TIPO, "
                               "JURISDICCION, FECRETEN, NROOP, CARTA, IMPRETEN, REGIMEN) "
                               "VALUES ('0000012', '%1', 'RC', '%2', '%3', ")
                    .arg(QLatin1String(interno), QLatin1String(tipo), QLatin1String(jurisdiccion)) +
                dia(d) + QStringLiteral(", ") + QLatin1String(valores) + QLatin1Char(')'));
        };
        // The two VAT withholdings differ on purpose: the first has no certificate letter and no
        // regime, the second has both, and its '499' isn't the '214' the run asks for.
        retencion("000000000008", "I", "", 15, "'000100000050', '', 105.5, ''");
        retencion("000000000009", "I", "", 16, "'000100000051', 'A-0001-00000077', 20, '499'");
        retencion("000000000010", "S", "", 17, "'000100000052', '000300001234', 44.44, ''");
        // The one withholding here whose receipt exists in CTACLICOMP: 90 on the receipt of 9000.
        // The others use internal numbers that have no voucher.
        retencion("000000000007", "B", "CF", 18, "'000100000053', '000000004567', 90, ''");
        retencion("000000000011", "G", "", 19, "'000100000054', '', 300, ''");
        retencion("000000000012", "B", "BA", 19, "'000100000055', '000000000888', 12.5, ''");
    }

    // The request covers the whole of November and two branches. Its moment is fixed instead of
    // taken from the clock, so nothing derived from it can change between runs, and the folder
    // ends in a slash.
    Pedido pedido(const char *regimen) const
    {
        Pedido p;
        p.desde = QDate(2026, 11, 1);
        p.hasta = QDate(2026, 11, 30);
        p.carpeta = m_carpeta.path() + QLatin1Char('/');
        p.sucursales = {QStringLiteral("0001"), QStringLiteral("0002")};
        p.regimen = QLatin1String(regimen);
        p.solicitud = QDateTime(QDate(2026, 12, 2), QTime(9, 7));
        p.titulo = QStringLiteral("Soportes Magnéticos Clientes");
        return p;
    }

    // The type's run with its listing printed into a text file of `lineas` lines a page up to
    // page `hastaHoja` (0: all), ended as the window ends it: the listing kept, or nothing.
    std::optional<QByteArray> listo(const char *tipo, const char *jurisdiccion, const char *regimen,
                                    Resultado &resultado, int lineas = 0, int hastaHoja = 0)
    {
        bool impreso = false;
        // Starts each run with an empty summary; in a test that runs several types, the files of
        // one would otherwise be counted with those of the next.
        m_resumen = ResumenArchivos();
        return ListadoDePrueba::EnTexto(
            m_carpeta.filePath(QStringLiteral("control.lst")),
            [&](RegistroListado &listado) {
                // The request is needed to build the control and then receives a plain pointer to
                // it. The control must therefore outlive GeneroSoporte, which holds here because
                // both belong to this same block.
                Pedido p = pedido(regimen);
                const std::unique_ptr<ControlSoporte> control =
                    ControlDelTipo(QLatin1String(tipo), QLatin1String(jurisdiccion), p, &listado);
                p.control = control.get();
                ArchivosDeSalida archivos(p.titulo);
                resultado = GeneroSoporte(QLatin1String(tipo), QLatin1String(jurisdiccion), p,
                                          archivos, m_resumen, {});
                // The listing is kept on two conditions: the run ended well and the control
                // printed something. A good run with nothing to print therefore leaves no listing.
                return PaginasListado::Termino(listado,
                                               resultado == Resultado::Hecho && control->Impreso());
            },
            impreso, lineas, hastaHoja);
    }

    // The files of the folder but the listing.
    QStringList archivos() const
    {
        QStringList l = QDir(m_carpeta.path()).entryList(QDir::Files);
        // The listing is written in the same folder as the tax files, so it has to be taken out
        // before a test compares their names.
        l.removeAll(QStringLiteral("control.lst"));
        return l;
    }
    QByteArray lee(const QString &nombre) const
    {
        QFile f(m_carpeta.filePath(nombre));
        // The marker tells a file that isn't there from one that exists but is empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
    }

    // Each test object has its own folder, removed with what it holds when the fixture is
    // destroyed.
    QTemporaryDir m_carpeta;
    ResumenArchivos m_resumen;
    // The word struct is required, since the global variable of the same name hides the type. It
    // is optional because a skipped SetUp never fills it.
    std::optional<struct DatosGenerales> m_datos; // as the test found them
};

TEST_P(ControlSoporteClientes, EachTypesListingMatchesItsTextWrittenByHand)
{
    // An assertion that fails inside empresa() just returns from it; this wrapper also stops the
    // test, instead of comparing listings of a half-filled company.
    ASSERT_NO_FATAL_FAILURE(empresa());
    struct Caso
    {
        const char *tipo, *jurisdiccion, *regimen, *esperado;
    };
    // The type and the jurisdiction together choose the listing: "P" and "B" appear twice, each
    // time with a different jurisdiction and expected text.
    const Caso casos[] = {
        {"A", "", "", "iva_ventas.txt"},
        {"F", "", "", "auditoria.txt"},
        {"I", "", "493", "percepciones_iva.txt"},
        {"P", "CF", "014", "percepciones_capital.txt"},
        {"P", "CB", "001", "percepciones_cordoba.txt"},
        {"H", "", "214", "retenciones_iva.txt"},
        {"S", "", "", "retenciones_suss.txt"},
        {"B", "CF", "", "retenciones_capital.txt"},
        {"G", "", "116", "retenciones_ganancias.txt"},
        {"B", "BA", "", "retenciones_buenos_aires.txt"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.jurisdiccion);
        // Starts as a failure, so a run that never assigned its result couldn't pass for a good
        // one.
        Resultado r = Resultado::Fallido;
        const std::optional<QByteArray> texto = listo(c.tipo, c.jurisdiccion, c.regimen, r);
        ASSERT_EQ(r, Resultado::Hecho);
        ASSERT_TRUE(texto) << "the listing was discarded";
        QFile esperado(RutasDePrueba::Fixture(QStringLiteral("soporte_clientes/") +
                                              QLatin1String(c.esperado)));
        ASSERT_TRUE(esperado.open(QIODevice::ReadOnly)) << esperado.fileName().toStdString();
        // Compared as std::string because GoogleTest then shows the lines that differ, which is
        // far easier to read than two byte arrays.
        EXPECT_EQ(texto->toStdString(), esperado.readAll().toStdString());
    }
}

TEST_P(ControlSoporteClientes, ANameWithATabOrLineEndsKeepsItsRecordOnOneLine)
{
    ASSERT_NO_FATAL_FAILURE(empresa());
    // The name is passed as a parameter, so the tab and the line ends reach the column as they
    // are, with no escaping that depends on the engine.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("UPDATE CLIENTES SET RAZONSOC = ? WHERE NUMERO = '0000012'"),
        QVariantList{QStringLiteral("Ferreteria\tSur\r\nSA")}));
    Resultado r = Resultado::Fallido;
    const std::optional<QByteArray> texto = listo("I", "", "493", r);
    ASSERT_EQ(r, Resultado::Hecho);
    ASSERT_TRUE(texto);
    const QString t = QString::fromLatin1(*texto);
    // Each control character becomes one blank: the tab gives a single one and the carriage return
    // with line feed gives two, hence the double space before "SA". Two records match, the invoice
    // with 30.25 and the note with 2.1 of VAT perception.
    EXPECT_EQ(ListadoDePrueba::Cuento(t, QStringLiteral("^0000[12] .* Ferreteria Sur  SA  ")), 2)
        << t.toStdString();
    // If the line break had survived, the rest of the name would start a line of its own.
    EXPECT_EQ(ListadoDePrueba::Cuento(t, QStringLiteral("^SA")), 0);
}

TEST_P(ControlSoporteClientes, TheLastPageAskedForEndsTheListingOnlyTheFilesWrittenWhole)
{
    ASSERT_NO_FATAL_FAILURE(empresa());
    Resultado entero = Resultado::Fallido;
    // A complete run comes first, and its files are read at once, because the second run writes
    // the same names in the same folder.
    ASSERT_TRUE(listo("P", "CF", "014", entero));
    const QByteArray vouchers = lee(QStringLiteral("ARCIBA10.TXT"));
    const QByteArray notas = lee(QStringLiteral("ARCIBANC10.TXT"));

    // Pages of 17 lines hold the heading and two vouchers: the first page alone is kept.
    Resultado r = Resultado::Fallido;
    const std::optional<QByteArray> texto = listo("P", "CF", "014", r, 17, 1);
    EXPECT_EQ(r, Resultado::Hecho);
    ASSERT_TRUE(texto) << "what was printed stands";
    const QString t = QString::fromLatin1(*texto);
    // One heading and two voucher lines show that the listing stopped at the end of page 1. The
    // totals come after that point, so none may appear.
    EXPECT_EQ(ListadoDePrueba::Cuento(t, QStringLiteral("Hoja Nro:")), 1);
    EXPECT_EQ(ListadoDePrueba::Cuento(t, QStringLiteral("^0000012 ")), 2) << t.toStdString();
    EXPECT_EQ(ListadoDePrueba::Cuento(t, QStringLiteral("TOTAL")), 0);
    // The bytes must equal those of the complete run: the page limit cuts what is printed, never
    // what goes into the files.
    EXPECT_EQ(lee(QStringLiteral("ARCIBA10.TXT")), vouchers);
    EXPECT_EQ(lee(QStringLiteral("ARCIBANC10.TXT")), notas);
    // The two entries belong to the second run alone, since listo() empties the summary before it
    // starts.
    ASSERT_EQ(m_resumen.Archivos().size(), 2u) << "the summary is due";
    EXPECT_EQ(m_resumen.Archivos()[0].registros, 1);
    EXPECT_EQ(m_resumen.Archivos()[1].registros, 1);
}

// The listing's file, refusing the lines from the first that holds `desde` on, as a full disk.
class SalidaQueFalla final : public SalidaListado
{
public:
    // Wraps the real output instead of replacing it, so the lines before the chosen text are
    // written as usual. The shared pointer keeps that output alive once the listing points to this
    // object.
    SalidaQueFalla(std::shared_ptr<SalidaListado> salida, QString desde)
        : m_salida(std::move(salida)), m_desde(std::move(desde))
    {
    }
    std::optional<QString> EmpiezoPagina(RegistroListado &r) override
    {
        return m_salida->EmpiezoPagina(r);
    }
    std::optional<QString> EscriboLinea(RegistroListado &r) override
    {
        // Once a line has been refused, every later one is too, whatever its text, as the space on
        // a full disk doesn't come back.
        m_falla = m_falla || r.Linea.contains(m_desde);
        // The text returned is the error. The refused line never reaches the wrapped output.
        if (m_falla)
            return QStringLiteral("Error Nº: 61\n\nDisco lleno");
        return m_salida->EscriboLinea(r);
    }
    // Closing is passed on even after a failure, so that the real output still receives the order
    // to close or discard its file.
    void Cierro(RegistroListado &r, bool descarto) override { m_salida->Cierro(r, descarto); }

private:
    std::shared_ptr<SalidaListado> m_salida;
    QString m_desde;
    bool m_falla = false;
};

TEST_P(ControlSoporteClientes, AListingWhoseOutputFailsEndsTheRunWithNoFileAndNoSummary)
{
    ASSERT_NO_FATAL_FAILURE(empresa());
    struct Caso
    {
        const char *tipo, *jurisdiccion, *regimen, *desde;
    };
    // At the first record, at a later one, and at the totals after the last.
    const Caso casos[] = {{"I", "", "493", "00001 "},
                          {"P", "CB", "001", "9900001 "},
                          {"H", "", "214", "TOTAL"},
                          {"A", "", "", "0001-00000126"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipo);
        // Removes what the previous case left, the listing included; the check that no file
        // remains would otherwise see files from another run.
        for (const QFileInfo &f : QDir(m_carpeta.path()).entryInfoList(QDir::Files))
            QFile::remove(f.filePath());
        // Forgets the messages already shown, so the single one expected below belongs to this
        // case.
        dialogos.olvido();
        // The result and the printed mark start at the opposite of what is expected, so a run that
        // left them untouched would fail the test.
        Resultado r = Resultado::Hecho;
        bool impreso = true;
        ResumenArchivos resumen;
        ListadoDePrueba::EnTexto(
            m_carpeta.filePath(QStringLiteral("control.lst")),
            [&](RegistroListado &listado) {
                // The current output is handed to the wrapper before the assignment replaces it.
                // This has to happen before the run, as the control prints through this same
                // listing; listo() offers no place for it, so its steps are repeated here.
                listado.salida =
                    std::make_shared<SalidaQueFalla>(listado.salida, QLatin1String(c.desde));
                Pedido p = pedido(c.regimen);
                const std::unique_ptr<ControlSoporte> control = ControlDelTipo(
                    QLatin1String(c.tipo), QLatin1String(c.jurisdiccion), p, &listado);
                p.control = control.get();
                ArchivosDeSalida salida(p.titulo);
                r = GeneroSoporte(QLatin1String(c.tipo), QLatin1String(c.jurisdiccion), p, salida,
                                  resumen, {});
                return PaginasListado::Termino(listado,
                                               r == Resultado::Hecho && control->Impreso());
            },
            impreso);
        // An output that fails counts as a cancelled run, not as a failed one: the message was
        // already shown when the line was refused, and a second one would break the check on the
        // texts.
        EXPECT_EQ(r, Resultado::Cancelado);
        EXPECT_FALSE(impreso) << "the listing discarded";
        EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Error Nº: 61\n\nDisco lleno")})
            << "one answer ends the listing and the run";
        // Neither the summary nor the folder may keep a trace of the run, even when the failure
        // comes at the totals, after the last record.
        EXPECT_TRUE(resumen.Archivos().empty());
        EXPECT_EQ(archivos(), QStringList());
    }
}

// empresa() isn't called, so there is no voucher or withholding to list. The run still has to end
// as done and leave its files in the summary.
TEST_P(ControlSoporteClientes, AListingThatPrintedNothingIsDiscardedAndTheRunEndsWell)
{
    // No voucher or withholding in the period.
    for (const char *tipo : {"I", "H"}) {
        SCOPED_TRACE(tipo);
        Resultado r = Resultado::Fallido;
        const std::optional<QByteArray> texto = listo(tipo, "", "493", r);
        EXPECT_EQ(r, Resultado::Hecho);
        // Either no text or an empty one is accepted, since both mean that nothing printed was
        // kept.
        EXPECT_FALSE(texto.has_value() && !texto->isEmpty()) << "no listing kept";
        EXPECT_FALSE(m_resumen.Archivos().empty()) << "the summary still shown";
    }
}

TMOX_MOTORES_DE_PRUEBA(ControlSoporteClientes);

} // namespace PruebaControlSoporteClientes
