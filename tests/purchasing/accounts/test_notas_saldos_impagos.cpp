// The notes that revalue unpaid supplier balances, on SQLite and on PostgreSQL: the difference
// in each mode with its note's currency, sign and amounts scaled from the voucher, the head's
// balance after it, the vouchers left alone, a run that only lists writing nothing and taking no
// number, the checks, and a note whose write fails leaving nothing of itself while the notes
// before it stay.

#include "AvisosDeEventos.h"
#include "ConexionQueFalla.h"
#include "DatosGenerales.h"
#include "EmpresaAuditada.h"
#include "MarcasDePrueba.h"
#include "NotasSaldosImpagos.h"
#include "OtroPuesto.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "Transaccion.h"

#include <QFile>
#include <QTemporaryDir>

#include <tuple>

#include <gtest/gtest.h>

namespace {

namespace NS = NotasSaldosImpagos;

// A voucher-code row: description, kind, numbering slot 1 and the sign at 60.
QString codigoDeNota(const char *descripcion, const char *tipo, char signo)
{
    // The row is fixed width: description in indexes 0 to 14, kind in 15 and 16, slot in 18 and
    // sign in 59, which is column 60 counted from one. A description may have at most 15
    // characters, as "Nota Cred. Dif." does, because leftJustified pads a short text but does not
    // cut a long one.
    QString f(100, QLatin1Char(' '));
    f.replace(0, 15, QString::fromLatin1(descripcion).leftJustified(15));
    f.replace(15, 2, QLatin1String(tipo));
    f[18] = QLatin1Char('1');
    f[59] = QLatin1Char(signo);
    return f;
}

// Fixture for every case: it seeds one credit code, one debit code, a number counter and two
// suppliers. A test adds vouchers with comprobante, builds the request with pedido, runs it with
// corro, and then reads the result back through notas and saldoCabeza.
class NotasSaldosImpagosDeProveedores : public EmpresaAuditada
{
protected:
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from it, so it has to be tested
        // here before the tables are used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The whole global is copied before the first change, so a test may alter other members of
        // it, such as FormatoImportes or NMOD, and TearDown puts them all back.
        m_datos = DatosGenerales;
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.NombreEmpresa = QStringLiteral("EMPRESA DE PRUEBA");
        filaTablas(QStringLiteral("SI121NC"), codigoDeNota("Nota Cred. Dif.", "CP", '-'));
        filaTablas(QStringLiteral("SI121ND"), codigoDeNota("Nota Deb. Dif.", "DP", '+'));
        // The counter starts at zero, so the first note of a test, whichever its code, is number 1
        // of branch 0001: 000100000001.
        filaTablas(QStringLiteral("SI091FP0001"), QStringLiteral("00000000"));
        // Both %1 marks take the same number, which gives names such as PROVEEDOR 0000001; the
        // listing checks look for that text.
        for (const char *numero : {"0000001", "0000002"})
            ejecuto(QStringLiteral(
                        "INSERT INTO PROVEEDO (NUMERO,RAZONSOC) VALUES ('%1','PROVEEDOR %1')")
                        .arg(QLatin1String(numero)));
    }
    void TearDown() override
    {
        DatosGenerales = m_datos;
        EmpresaAuditada::TearDown();
    }
    // A voucher standing on its own head, with its balances and, when given, its breakdown.
    void comprobante(const char *proveedor, const char *numero, const char *moneda, double ml,
                     double me, double gravado = 0, double iva = 0, bool anulado = false)
    {
        // The breakdown goes to the columns of the currency the voucher is not in, because that is
        // the currency of its note. An "E" voucher of 950000 gets 800000 and 150000 in GRAVT1ML
        // and IVAT1ML and NULL in the ME pair; an "L" voucher gets the reverse.
        const bool local = QLatin1String(moneda) == QLatin1String("L");
        // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test
        // carries on with its next line.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,NROREAL,LETRA,"
                           "FECEMISION,FECCONTAB,MONEDAORIG,MONEDAIMP,TOTALML,TOTALME,GRAVT1ML,"
                           "IVAT1ML,GRAVT1ME,IVAT1ME,SIGNO,SIGNOSALDO,FECANULACION) VALUES "
                           "(?,?,'FA',?,'A',?,?,?,?,?,?,?,?,?,?,1,1,?)"),
            QVariantList{QString::fromLatin1(proveedor), QString::fromLatin1(numero),
                         QString::fromLatin1(numero), QDate(2026, 1, 10), QDate(2026, 1, 10),
                         QString::fromLatin1(moneda), QString::fromLatin1(moneda), ml, me,
                         local ? QVariant() : QVariant(gravado), local ? QVariant() : QVariant(iva),
                         local ? QVariant(gravado) : QVariant(), local ? QVariant(iva) : QVariant(),
                         anulado ? QVariant(QDate(2026, 1, 20)) : QVariant()}));
        // The head row is the one whose APLICADO is all zeros. Its balances start equal to the
        // totals, so the voucher is wholly unpaid until something is applied to it. An annulment
        // is stored only in the CTAPROCOMP row above.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROREAL,LETRA,FECEMISION,FECCONTAB,MONEDAORIG,TOTALML,TOTALME,SIGNO,"
                           "SIGNOSALDO,SALDOML,SALDOME) VALUES (?,?,'FA','000000000000','FA',?,"
                           "'A',?,?,?,?,?,1,1,?,?)"),
            QVariantList{QString::fromLatin1(proveedor), QString::fromLatin1(numero),
                         QString::fromLatin1(numero), QDate(2026, 1, 10), QDate(2026, 1, 10),
                         QString::fromLatin1(moneda), ml, me, ml, me}));
    }
    NS::Pedido pedido(const char *modo, double cotizacion, bool genero = true) const
    {
        NS::Pedido p;
        // Mode "1" revalues foreign vouchers with notes in local currency; mode "2" revalues local
        // vouchers with notes in foreign currency.
        p.modo = QLatin1String(modo);
        p.codigoNC = QStringLiteral("NC");
        p.codigoND = QStringLiteral("ND");
        p.sucursal = QStringLiteral("0001");
        // The closing date falls after the 10 January date that comprobante gives each voucher.
        p.fechaCierre = QDate(2026, 3, 31);
        p.cotizacion = cotizacion;
        // When false, the run lists the differences but writes no note.
        p.generoCuentaCorriente = genero;
        return p;
    }
    // The run listed into a text file; its lines.
    QStringList corro(const NS::Pedido &p, bool &bien, const NS::Avance &avance = {})
    {
        // All the runs of a test share this path, so the old file is removed first; otherwise a
        // run that produced no listing would be judged by the lines of the one before.
        const QString ruta = m_dir.filePath(QStringLiteral("notas.txt"));
        QFile::remove(ruta);
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = ruta;
        r.Fecha = QStringLiteral("31/03/2026");
        RutinasImpresion::AbroListado(r);
        bien = NS::Proceso(p, &r, avance);
        QFile f(ruta);
        // A listing that cannot be opened comes back as an empty list, so the checks on its
        // content fail instead of reading stale text.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        // Blank lines are dropped, so positions counted from the end of the list refer to printed
        // lines only.
        return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    // "code/number/currency/total local/total foreign/sign" of every note.
    QStringList notas()
    {
        // After the sign, each entry also carries GRAVT1ML, IVAT1ML and NOGRAVT1ME, nine fields in
        // all. Everything that is not an 'FA' voucher counts as a note, including rows a test
        // inserts by hand.
        Recordset rst = LecturaDe(*ConexionGestion,
                                  QStringLiteral("SELECT CODIGO,NROINTERNO,MONEDAORIG,TOTALML,"
                                                 "TOTALME,SIGNO,GRAVT1ML,IVAT1ML,NOGRAVT1ME FROM "
                                                 "CTAPROCOMP WHERE CODIGO<>'FA' ORDER BY "
                                                 "NROINTERNO"));
        QStringList filas;
        for (; !rst.Eof(); rst.MoveNext()) {
            QStringList f;
            // The first three fields are compared as trimmed text. The others are written with two
            // decimals, so 42105.263 reads 42105.26 and a NULL amount reads 0.00.
            for (int c = 0; c < 9; ++c)
                f << (c < 3 ? rst.Fields(c).toString().trimmed()
                            : QString::number(rst.Fields(c).toDouble(), 'f', 2));
            filas << f.join(QLatin1Char('/'));
        }
        return filas;
    }
    double saldoCabeza(const char *numero, const char *columna)
    {
        // The search is by voucher number without the supplier, so the vouchers of one test need
        // different numbers even when their suppliers differ.
        return ValorDe(*ConexionGestion,
                       QStringLiteral("SELECT %1 FROM CTAPRO WHERE CABEZA='%2' AND "
                                      "APLICADO='000000000000'")
                           .arg(QLatin1String(columna), QLatin1String(numero)))
            .toDouble();
    }

    // The word struct is required: the global variable DatosGenerales has the same name as its
    // type and hides it.
    struct DatosGenerales m_datos;
    QTemporaryDir m_dir;
};

TEST_P(NotasSaldosImpagosDeProveedores, EnMonedaLocalLaDiferenciaEsUnaNotaDeDebitoProporcional)
{
    // 1000 foreign at a rate of 1000 are worth 1000000, which is 50000 more than the 950000 on the
    // books, hence a debit note. Its parts keep the voucher's proportions: 800000 * 50000 / 950000
    // = 42105.26 and 150000 * 50000 / 950000 = 7894.74, which add up to 50000.
    comprobante("0000001", "000100000010", "E", 950000, 1000, 800000, 150000);
    bool bien = false;
    const QStringList listado = corro(pedido("1", 1000), bien);
    ASSERT_TRUE(bien);
    EXPECT_EQ(notas(), QStringList{QStringLiteral("ND/000100000001/L/50000.00/0.00/1.00/42105.26/"
                                                  "7894.74/0.00")});
    // Applied to the voucher: its head now holds the balance at the new rate.
    EXPECT_DOUBLE_EQ(saldoCabeza("000100000010", "SALDOML"), 1000000);
    // The note must also be tied to the voucher by a row of its own under the same head, not only
    // show in the head's balance.
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM CTAPRO WHERE CABEZA='000100000010' AND "
                                      "APLICADO='000100000001' AND CODAPLICAD='ND'")),
              1);
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091FP0001")).left(8), QStringLiteral("00000001"));
    // The line shows the foreign balance, the local balance as it was before the note, and the
    // difference.
    EXPECT_TRUE(listado.contains(
        QStringLiteral("0000001 PROVEEDOR 0000001                000100000010   E   ND Nota Deb. "
                       "Dif.               1.000,00     950.000,00      50.000,00")))
        << listado.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(listado.contains(QStringLiteral("Diferencia de Cambio : En Moneda Local")));
    // The last supplier's total and the general one, each closed by one rule.
    ASSERT_GE(listado.size(), 5);
    const QString raya(131, QLatin1Char('-'));
    // With a single supplier, both totals repeat the figures of its only line. The size is
    // asserted beforehand because the start position, size less 5, would be negative on a shorter
    // listing.
    EXPECT_EQ(
        listado.mid(listado.size() - 5, 5),
        (QStringList{raya,
                     QStringLiteral("TOTAL PROVEEDOR 0000001 PROVEEDOR 0000001").leftJustified(86) +
                         QStringLiteral("      1.000,00     950.000,00      50.000,00"),
                     raya,
                     QStringLiteral("TOTAL GENERAL").leftJustified(86) +
                         QStringLiteral("      1.000,00     950.000,00      50.000,00"),
                     raya}));
}

TEST_P(NotasSaldosImpagosDeProveedores, EnMonedaExtranjeraUnSaldoDeMasEsUnaNotaDeCredito)
{
    // 100000 local at 1250 are worth 80 foreign against the 100 on the books, so the difference is
    // -20. The note stores 20 as a positive total and carries the direction in its sign, -1, which
    // brings the head down to 80.
    comprobante("0000001", "000100000010", "L", 100000, 100);
    bool bien = false;
    corro(pedido("2", 1250), bien);
    ASSERT_TRUE(bien);
    // No breakdown on the voucher: the whole scaled total is untaxed.
    EXPECT_EQ(notas(), QStringList{QStringLiteral("NC/000100000001/E/0.00/20.00/-1.00/0.00/0.00/"
                                                  "20.00")});
    EXPECT_DOUBLE_EQ(saldoCabeza("000100000010", "SALDOME"), 80);
}

TEST_P(NotasSaldosImpagosDeProveedores, UnNumeroYaUsadoSeSaltaSinAvisoYElContadorQuedaPasado)
{
    comprobante("0000001", "000100000010", "E", 950000, 1000, 800000, 150000);
    // The debit notes' next number was typed by hand for this supplier.
    ejecuto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,NROREAL,LETRA,"
                           "MONEDAORIG,SIGNO,SIGNOSALDO,TOTALML) VALUES ('0000001',"
                           "'000100000001','ND','000100000001','A','L',1,1,5)"));
    // The dialogs already shown are counted first, so that one more after the run proves that the
    // number in use raised no message.
    const int vistos = dialogos.mostrados().size();
    bool bien = false;
    corro(pedido("1", 1000), bien);
    ASSERT_TRUE(bien);
    // The row typed by hand keeps its 5.00, and the new note moves on to 000100000002.
    EXPECT_EQ(notas(), (QStringList{QStringLiteral("ND/000100000001/L/5.00/0.00/1.00/0.00/0.00/"
                                                   "0.00"),
                                    QStringLiteral("ND/000100000002/L/50000.00/0.00/1.00/"
                                                   "42105.26/7894.74/0.00")}));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091FP0001")).left(8), QStringLiteral("00000002"));
    // Only the end of the run is told.
    ASSERT_EQ(dialogos.mostrados().size(), vistos + 1);
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Terminado"));
}

TEST_P(NotasSaldosImpagosDeProveedores, SinCuentaCorrienteSoloListaYLosDemasComprobantesSeSaltan)
{
    comprobante("0000001", "000100000010", "E", 950000, 1000, 800000, 150000);
    comprobante("0000001", "000100000011", "E", 0, 0);               // settled
    // At the rate of 1000 this one would differ by 500, so only its annulment keeps it out.
    comprobante("0000001", "000100000012", "E", 500, 1, 0, 0, true); // annulled
    comprobante("0000002", "000100000013", "L", 1000, 1);            // other currency
    // 1 foreign at 1000 is exactly the 1000 on the books: a zero difference gives neither a note
    // nor a line.
    comprobante("0000002", "000100000014", "E", 1000, 1);            // already at the rate
    bool bien = false;
    const QStringList listado = corro(pedido("1", 1000, false), bien);
    ASSERT_TRUE(bien);
    EXPECT_TRUE(notas().isEmpty());
    // Five heads and nothing applied to them.
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM CTAPRO")), 5);
    EXPECT_EQ(funcionTablas(QStringLiteral("SI091FP0001")).left(8), QStringLiteral("00000000"))
        << "no number taken";
    // Only detail lines begin with the supplier's number; the total lines begin with TOTAL and are
    // not counted.
    int lineas = 0;
    for (const QString &l : listado)
        lineas += l.startsWith(QStringLiteral("0000001 PROVEEDOR")) ||
                  l.startsWith(QStringLiteral("0000002 PROVEEDOR"));
    EXPECT_EQ(lineas, 1);
    // A run that only lists still leaves one AUDITA row.
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM AUDITA")), 1);
}

TEST_P(NotasSaldosImpagosDeProveedores, UnProveedorConfidencialNoSeRevaluaNiSeLista)
{
    comprobante("0000001", "000100000010", "E", 950000, 1000, 800000, 150000);
    comprobante("0000002", "000100000020", "E", 1900000, 2000, 1600000, 300000);
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET AUXILIAR1='5' WHERE NUMERO='0000002'"));
    // PerfilUsuario is a separate global that TearDown does not restore. It is put back right
    // after the run, ahead of the first ASSERT that could leave the test.
    const QString perfil = PerfilUsuario;
    DatosGenerales.NMOD = QStringLiteral("KEMA");
    PerfilUsuario = QStringLiteral("NNNNNNNN1");
    bool bien = false;
    const QStringList listado = corro(pedido("1", 1000), bien);
    PerfilUsuario = perfil;
    ASSERT_TRUE(bien);
    EXPECT_EQ(notas().size(), 1);
    // The one row left is the supplier's own voucher. Its foreign 2000 at 1000 differ from 1900000
    // by 100000, so it would have had a note if it were not excluded.
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM CTAPROCOMP WHERE PROVEEDOR='0000002'")),
              1);
    // The number may not appear anywhere, total lines included.
    EXPECT_FALSE(listado.join(QLatin1Char('\n')).contains(QStringLiteral("0000002")));
}

// On a workstation whose decimal mark is ",", the perception scaled to 12,34 reaches its line.
TEST_P(NotasSaldosImpagosDeProveedores, UnCodigoConAsientoGrabaLasImputacionesDeLaNota)
{
    MarcasDePrueba marcas(QLatin1Char(','));
    DatosGenerales.FormatoImportes = QStringLiteral("##########,##0.00");
    const QString modo = DatosGenerales.ImpProv;
    DatosGenerales.ImpProv = QStringLiteral("T");
    QString nd = codigoDeNota("Nota Deb. Dif.", "DP", '+');
    nd[49] = QLatin1Char('P');
    nd.replace(50, 2, QStringLiteral("01"));
    // SetUp has already stored this key, so its row is removed before the one with the entry
    // settings goes in.
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI121ND'"));
    filaTablas(QStringLiteral("SI121ND"), nd);
    // These are the three accounts the entry uses, 5.1.01, 2.1.01 and 1.1.05, each stored under
    // SI431 followed by the account.
    for (const char *cuenta : {"SI4315.1.01", "SI4312.1.01", "SI4311.1.05"})
        filaTablas(QLatin1String(cuenta), QStringLiteral("CUENTA"));
    // The local and foreign columns hold the same accounts, so the expected lines do not depend on
    // which pair is read. In the result, "*" becomes 5.1.01 and "/" becomes 2.1.01.
    ejecuto(QStringLiteral("UPDATE PROVEEDO SET IMPUTACML='2.1.01',IMPUTACRML='5.1.01',"
                           "IMPUTACME='2.1.01',IMPUTACRME='5.1.01' WHERE NUMERO='0000001'"));
    // The result account in debit and the supplier's in credit, each for the note's total, and
    // the first perception line's amount (slot 46) in debit of its own account.
    int n = 0;
    for (const auto &[cuenta, lado, casilla] :
         {std::tuple{"*", "D", "D"}, std::tuple{"/", "H", "D"}, std::tuple{"1.1.05", "D", "k"}}) {
        // Each template row holds the account from index 0, the side at 15 and the slot at 16; the
        // keys run from SI56101001 to SI56101003.
        QString f(100, QLatin1Char(' '));
        f.replace(0, int(qstrlen(cuenta)), QLatin1String(cuenta));
        f.replace(15, 1, QLatin1String(lado));
        f.replace(16, 1, QLatin1String(casilla));
        filaTablas(QStringLiteral("SI56101%1").arg(++n, 3, 10, QLatin1Char('0')), f);
    }
    comprobante("0000001", "000100000010", "E", 950000, 1000, 800000, 150000);
    // 234,46 scaled by the note's 50.000 over the voucher's 950.000.
    filaTablas(QStringLiteral("SI031BA"), QStringLiteral("Buenos Aires"));
    // 234.46 * 50000 / 950000 is exactly 12.34, so the check does not hang on rounding.
    ejecuto(QStringLiteral("INSERT INTO CTAPROPERCEP (PROVEEDOR,NROINTERNO,CODIGO,JURISDICCION,"
                           "SITUACION,ALICUOTA,IMPORTEML,COEFICIENTE) VALUES ('0000001',"
                           "'000100000010','FA','BA','2',3,234.46,100)"));
    bool bien = false;
    corro(pedido("1", 1000), bien);
    // Restored before the ASSERT, which may leave the test.
    DatosGenerales.ImpProv = modo;
    ASSERT_TRUE(bien);
    Recordset rst = LecturaDe(*ConexionGestion,
                              QStringLiteral("SELECT IMPUTACION,DH,IMPORTEML FROM IMPUTAC WHERE "
                                             "PROVEEDOR='0000001' AND NROINTERNO='000100000001' "
                                             "AND CODIGO='ND' ORDER BY RENGLON"));
    QStringList lineas;
    for (; !rst.Eof(); rst.MoveNext())
        lineas << rst.Fields(0).toString().trimmed() + QLatin1Char('/') +
                      rst.Fields(1).toString().trimmed() + QLatin1Char('/') +
                      QString::number(rst.Fields(2).toDouble(), 'f', 2);
    // The perception is added to the note's total: 50000 + 12.34 = 50012.34 on the result and
    // supplier lines, and 12.34 alone on its own account.
    EXPECT_EQ(lineas, (QStringList{QStringLiteral("5.1.01/D/50012.34"),
                                   QStringLiteral("2.1.01/H/50012.34"),
                                   QStringLiteral("1.1.05/D/12.34")}));
}

// Another workstation pays the first voucher after the run selected it and before its note:
// that head is left as the payment left it, the next one still gets its note.
TEST_P(NotasSaldosImpagosDeProveedores, UnComprobantePagadoEntreLaLecturaYLaNotaNoSeRevalua)
{
    comprobante("0000001", "000100000010", "E", 950000, 1000, 800000, 150000);
    // This one differs by 2000 * 1000 - 1900000 = 100000, an amount that tells its note from the
    // 50000 the first voucher would have had.
    comprobante("0000002", "000100000020", "E", 1900000, 2000, 1600000, 300000);
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    NS::Avance avance;
    // The run calls this with the head it is about to handle. Other heads are ignored, so the
    // payment is inserted only for the first voucher.
    avance.comprobante = [&](const QString &, const QString &cabeza) {
        if (cabeza != QLatin1String("000100000010"))
            return;
        // The payment is a row of sign -1 for the full 950000 and 1000; the statement itself
        // leaves the head's SALDOML and SALDOME alone. On SQLite it can succeed only while the run
        // holds no write transaction, since there is one writer at a time.
        EXPECT_TRUE(otro.conexion().Execute(
            QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROREAL,LETRA,FECEMISION,FECCONTAB,MONEDAORIG,TOTALML,TOTALME,SIGNO,"
                           "SIGNOSALDO) VALUES ('0000001','000100000010','FA','000100000099',"
                           "'OP','000100000099','A',?,?,'E',950000,1000,-1,1)"),
            QVariantList{QDate(2026, 2, 1), QDate(2026, 2, 1)}));
    };
    bool bien = false;
    const QStringList listado = corro(pedido("1", 1000), bien, avance);
    ASSERT_TRUE(bien);
    const QStringList n = notas();
    ASSERT_EQ(n.size(), 1);
    // The number the skipped head would have had goes to the next note.
    const QStringList campos = n.first().split(QLatin1Char('/'));
    EXPECT_EQ(campos.mid(0, 4), (QStringList{QStringLiteral("ND"), QStringLiteral("000100000001"),
                                              QStringLiteral("L"), QStringLiteral("100000.00")}));
    // Neither kind of note may be applied to the paid head.
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM CTAPRO WHERE CABEZA='000100000010' AND "
                                      "CODAPLICAD IN ('NC','ND')")),
              0);
    EXPECT_FALSE(listado.join(QLatin1Char('\n')).contains(QStringLiteral("000100000010")));
}

// The run's event mail goes out once it has ended, also when it only lists; a run the user
// cancels sends none.
TEST_P(NotasSaldosImpagosDeProveedores, ElAvisoDelProcesoSaleSoloAlTerminar)
{
    QStringList avisos;
    AvisosDeEventos::Instalo([&avisos](const QString &codigo, const QString &texto) {
        avisos << codigo + QLatin1Char(' ') + texto;
    });
    // Its destructor removes the handler even when an ASSERT leaves the test early. Declared after
    // avisos, it is destroyed first, so the handler cannot outlive the list it refers to.
    const struct Quito
    {
        ~Quito() { AvisosDeEventos::Instalo({}); }
    } quito;
    comprobante("0000001", "000100000010", "E", 950000, 1000, 800000, 150000);
    struct Caso
    {
        const char *nombre;
        bool genero, cancelo;
        qsizetype correos;
    };
    // The order matters. The cancelled run comes first and must write nothing, so the second still
    // finds the 50000 difference and writes the note. By the third the balance is already at the
    // rate, yet its mail is still expected.
    for (const Caso &c : {Caso{"cancelada", true, true, 0}, Caso{"con notas", true, false, 1},
                          Caso{"solo listado", false, false, 1}}) {
        SCOPED_TRACE(c.nombre);
        // The list grows over the three runs, so each one is judged only by what it added.
        const qsizetype antes = avisos.size();
        NS::Avance avance;
        if (c.cancelo) {
            avance.cancelacionPedida = [] { return true; };
            // The answer is queued before the run, ready for the question that the cancellation
            // raises.
            dialogos.respondo(Dialogos::Respuesta::Si);
        }
        bool bien = false;
        corro(pedido("1", 1000, c.genero), bien, avance);
        EXPECT_EQ(bien, !c.cancelo);
        const QStringList nuevos = avisos.mid(antes);
        ASSERT_EQ(nuevos.size(), c.correos);
        if (c.correos > 0) {
            EXPECT_TRUE(nuevos[0].startsWith(QStringLiteral("5020301 Desde Proveedor: ")));
            EXPECT_TRUE(nuevos[0].endsWith(QStringLiteral("\nFecha de Cierre: 31/03/2026")));
        }
    }
    // Only the run that wrote left its note.
    EXPECT_EQ(notas().size(), 1);
}

TEST_P(NotasSaldosImpagosDeProveedores, LosControlesDetienenAntesDeCorrer)
{
    // Only one field is wrong at a time, and it is put right before the next is spoiled, so each
    // returned Campo can come from that field alone. Ninguno means that every check passed.
    NS::Pedido p = pedido("1", 0);
    EXPECT_EQ(NS::Controlo(p), NS::Campo::Cotizacion);
    EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Cotizacion Errónea"));
    p.cotizacion = 1000;
    p.codigoNC.clear();
    EXPECT_EQ(NS::Controlo(p), NS::Campo::CodigoNC);
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("Codigo de Nota de Credito Inexistente"));
    p.codigoNC = QStringLiteral("NC");
    p.codigoND.clear();
    EXPECT_EQ(NS::Controlo(p), NS::Campo::CodigoND);
    p.codigoND = QStringLiteral("ND");
    p.sucursal.clear();
    EXPECT_EQ(NS::Controlo(p), NS::Campo::Sucursal);
    p.sucursal = QStringLiteral("0001");
    EXPECT_EQ(NS::Controlo(p), NS::Campo::Ninguno);
}

TEST_P(NotasSaldosImpagosDeProveedores, UnaNotaQueFallaNoDejaNadaYLasAnterioresQuedan)
{
    comprobante("0000001", "000100000010", "E", 950000, 1000, 800000, 150000);
    comprobante("0000002", "000100000020", "E", 1900000, 2000, 1600000, 300000);
    // The writes of the second note, from its voucher row on, counted on a run that is then
    // taken back.
    QList<int> segunda;
    {
        // The limit is too high to be reached, so this connection fails nothing and only records
        // the statements of a normal run.
        ConexionQueFalla cuenta(*ConexionGestion, 1 << 30);
        Transaccion t(*ConexionGestion);
        bool bien = false;
        corro(pedido("1", 1000), bien);
        ASSERT_TRUE(bien);
        int notasVistas = 0;
        for (int n = 0; n < cuenta.sentencias().size(); ++n) {
            const QString s = cuenta.sentencias().at(n).trimmed().toUpper();
            if (s.startsWith(QLatin1String("INSERT INTO CTAPROCOMP")))
                ++notasVistas;
            // Only writes are chosen, but n counts every statement, reads included, and n + 1 is
            // the position counted from one that ConexionQueFalla takes below. The second
            // CTAPROCOMP insert marks the start, so earlier writes of that note are not tried.
            if (notasVistas == 2 &&
                (s.startsWith(QLatin1String("INSERT")) || s.startsWith(QLatin1String("UPDATE")) ||
                 s.startsWith(QLatin1String("DELETE"))))
                segunda << n + 1;
        }
    }
    // Without this, an empty list would skip the loop and the test would pass having tried
    // nothing.
    ASSERT_GE(segunda.size(), 3);
    for (const int enesima : segunda) {
        SCOPED_TRACE(enesima);
        // The positions were counted on a run that started without notes and with the counter at
        // zero. Each pass removes the note that survived the one before and resets the counter, so
        // the same statement fails as intended.
        ejecuto(QStringLiteral("DELETE FROM CTAPROCOMP WHERE CODIGO<>'FA'"));
        ejecuto(QStringLiteral("DELETE FROM CTAPRO WHERE CODAPLICAD<>'FA'"));
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI091FP0001'"));
        filaTablas(QStringLiteral("SI091FP0001"), QStringLiteral("00000000"));
        // It starts as true so that the check for false below shows that the run itself reported
        // the failure.
        bool bien = true;
        {
            ConexionQueFalla falla(*ConexionGestion, enesima);
            corro(pedido("1", 1000), bien);
            // Confirms that the run got as far as the chosen statement; otherwise the checks below
            // would say nothing about a failed write.
            EXPECT_TRUE(falla.fallo());
        }
        EXPECT_FALSE(bien);
        EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Interrumpido"));
        const QStringList n = notas();
        // The first supplier's note was complete before the failure and has to survive it.
        ASSERT_EQ(n.size(), 1);
        EXPECT_TRUE(n.first().startsWith(QStringLiteral("ND/")));
        EXPECT_EQ(funcionTablas(QStringLiteral("SI091FP0001")).left(8), QStringLiteral("00000001"))
            << "the failed note's number given back";
        // No applied row of the failed note may remain on the second supplier's head either.
        EXPECT_EQ(CuentaDe(*ConexionGestion,
                           QStringLiteral("SELECT COUNT(*) FROM CTAPRO WHERE PROVEEDOR='0000002' "
                                          "AND CODAPLICAD<>'FA'")),
                  0);
    }
}

// TEST_P bodies run only once their suite is instantiated; this does it for the whole fixture,
// once per database engine.
TMOX_MOTORES_DE_PRUEBA(NotasSaldosImpagosDeProveedores);

} // namespace
