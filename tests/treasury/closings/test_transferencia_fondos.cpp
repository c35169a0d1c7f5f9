// The transfer file of fund movements: amounts as signed hundredths, a record built by hand
// from the layout table read field by field and written back byte for byte, damaged records
// refused; and on each engine the export and import of a company's movements, every column
// back as it was, the accounts they need created only by the import pass, a second import of
// the same file passing over everything, the file names of one installation, and what a
// stopped, unwritable or missing file leaves.

#include "ArchivoNoGrabable.h"
#include "AuditoriaQueRechaza.h"
#include "EmpresaActual.h"
#include "PruebaCierres.h"
#include "RegistroTransferencia.h"
#include "RutasDePrueba.h"
#include "RutinasBaseDatos.h"
#include "TransferenciaFondos.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace RegistroTransferencia;

TEST(RegistroTransferencia, LosImportesEnCentesimosConSigno)
{
    const struct
    {
        double valor;
        int decimales, ancho;
        // In hundredths 1e15 needs 18 digits where 16 fit. -99999999999999.99 has exactly 16
        // digits and fails by its sign alone, so negative amounts have one digit less to use.
        const char *texto; // empty: does not fit
    } casos[] = {
        {1234.50, 2, 16, "          123450"},
        {-0.05, 2, 16, "            -005"},
        {-12.34, 2, 16, "           -1234"},
        {0, 2, 16, "             000"},
        {0.005, 2, 16, "             001"},
        {-0.005, 2, 16, "            -001"},
        {12.5, 4, 11, "     125000"},
        {0, 4, 11, "      00000"},
        {1e15, 2, 16, ""},
        {-99999999999999.99, 2, 16, ""},
    };
    for (const auto &c : casos) {
        const std::optional<QByteArray> t = Importe(c.valor, c.decimales, c.ancho);
        // An amount that does not fit gives no text at all, never a shortened one that would read
        // back as another amount.
        if (*c.texto)
            EXPECT_EQ(t, QByteArray(c.texto)) << c.valor;
        else
            EXPECT_FALSE(t) << c.valor;
    }
}

// The fixture holds two records laid out by hand from the layout, a record not marked "7" and
// the beginning of a fourth.
TEST(RegistroTransferencia, UnArchivoHechoAManoCampoPorCampo)
{
    QFile f(RutasDePrueba::Fixture(QStringLiteral("fondos/FDSTRA.DAT")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray datos = f.readAll();
    // Cantidad counts whole records whatever their mark: the unfinished fourth is left out, while
    // the third is counted although Leo refuses it below.
    ASSERT_EQ(Cantidad(datos), 3);
    const std::optional<Renglon> uno = Leo(Registro(datos, 0));
    const std::optional<Renglon> dos = Leo(Registro(datos, 1));
    ASSERT_TRUE(uno && dos);
    EXPECT_FALSE(Leo(Registro(datos, 2)));

    // The key joins date, code, casa, number and letter without separators, 8 + 2 + 4 + 8 + 1 = 23
    // characters. The export test further down cuts the code out of it by position, so these
    // widths matter.
    EXPECT_EQ(uno->Clave(), QStringLiteral("20260305OP000100000042F"));
    EXPECT_EQ(uno->Rng, QStringLiteral("0001"));
    EXPECT_EQ(uno->Cuenta.trimmed(), QStringLiteral("CAJA"));
    EXPECT_EQ(uno->CCosto.trimmed(), QStringLiteral("CC1"));
    EXPECT_EQ(uno->ANegoc.trimmed(), QStringLiteral("NORTE"));
    EXPECT_EQ(uno->DH, QStringLiteral("D"));
    EXPECT_DOUBLE_EQ(uno->ImpLocal, 1234.5);
    EXPECT_DOUBLE_EQ(uno->ImpExtr, 0);
    // These fields are joined as read, without trimming, so a lost character or a stray blank in
    // one of them breaks the expected text.
    EXPECT_EQ(uno->CodComp + uno->NroComp + uno->CopAsoc + uno->CtaAsoc,
              QStringLiteral("EF00000777P0000042"));
    EXPECT_EQ(uno->Talon.trimmed() + uno->Banco + uno->Clearing, QStringLiteral("TAL-900701"));
    EXPECT_EQ(uno->FecEmision, QDate(2026, 3, 1));
    EXPECT_EQ(uno->FVto, QDate(2026, 4, 10));
    EXPECT_EQ(uno->CantCuotas + uno->Autoriz, QStringLiteral("03AU1234"));
    EXPECT_EQ(uno->OrigDest.trimmed(), QStringLiteral("Proveedor del sur"));
    EXPECT_EQ(uno->Concepto.trimmed(), QStringLiteral("Concepto uno"));
    EXPECT_EQ(uno->FecConcil, QDate(2026, 3, 11));
    EXPECT_EQ(uno->NumTarj, QStringLiteral("4509000011112222"));
    EXPECT_EQ(uno->FecModi, QDate(2026, 3, 7));
    EXPECT_EQ(uno->Usuario.trimmed(), QStringLiteral("CARLA"));
    EXPECT_EQ(uno->Texto.trimmed(), QStringLiteral("Pago a Peña"));
    EXPECT_EQ(uno->Cod + uno->Letra, QStringLiteral("T01F"));
    EXPECT_EQ(uno->FecAltaCabeza, QDate(2026, 3, 5));
    EXPECT_EQ(uno->UsuarioCabeza.trimmed(), QStringLiteral("ANA"));
    EXPECT_EQ(uno->OrdenCheq.trimmed(), QStringLiteral("A la orden"));
    // Leo keeps the padding of a field: 13 characters and two blanks before "E01". That is why the
    // free texts around here are trimmed before they are compared.
    EXPECT_EQ(uno->CuitFirm + uno->CodEfe, QStringLiteral("20-12345678-9  E01"));
    EXPECT_EQ(uno->Filler + uno->OrigMov + uno->Generado, QStringLiteral("FILLMFS"));
    EXPECT_EQ(uno->FecModiCabeza, QDate(2026, 3, 6));
    EXPECT_EQ(uno->UsrModiCabeza.trimmed(), QStringLiteral("BETO"));
    EXPECT_EQ(uno->SucComp, QStringLiteral("0002"));
    EXPECT_DOUBLE_EQ(uno->Cotizacion, 12.5);
    EXPECT_EQ(uno->FecAlta, QDate(2026, 3, 5));
    EXPECT_EQ(uno->UsrModi.trimmed(), QStringLiteral("DANI"));
    EXPECT_DOUBLE_EQ(dos->ImpLocal, -12.34);
    EXPECT_DOUBLE_EQ(dos->ImpExtr, -0.05);
    // A due date that is not there reads as an invalid QDate and does not refuse the record,
    // unlike the movement's own date in the next test.
    EXPECT_FALSE(dos->FVto.isValid());

    // Comparing bytes checks what the fields above cannot: the padding, the place of the sign, the
    // form of an unset date and the end of the record must all be written as they were read.
    EXPECT_EQ(Armo(*uno), Registro(datos, 0).toByteArray());
    EXPECT_EQ(Armo(*dos), Registro(datos, 1).toByteArray());
}

TEST(RegistroTransferencia, LosRegistrosDanadosSeRechazan)
{
    QFile f(RutasDePrueba::Fixture(QStringLiteral("fondos/FDSTRA.DAT")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bueno = f.read(kLargo);
    const struct
    {
        // Position counted from 1, as in the layout. The texts put there are a month 13, a blank
        // movement date, a letter inside a date, a blank inside an amount, a decimal point, and a
        // sign after the first digits.
        int desde;
        const char *texto;
    } danos[] = {{3, "20261331"},          {3, "        "},          {141, "2026041X"},
                 {66, "      12 34 0000"}, {82, "1.5             "}, {412, "  12-340000"}};
    for (const auto &d : danos) {
        QByteArray r = bueno;
        // The text replaces as many bytes as it has, so the record keeps its kLargo bytes and a
        // refusal can come only from the content, not from the length.
        r.replace(d.desde - 1, qsizetype(strlen(d.texto)), d.texto);
        EXPECT_FALSE(Leo(r)) << d.desde << " " << d.texto;
    }
    EXPECT_FALSE(Leo(QByteArrayView(bueno).first(kLargo - 1)));
    // A longer text is cut at its field.
    std::optional<Renglon> r = Leo(bueno);
    ASSERT_TRUE(r);
    // Armo cuts 40 characters to the 30 of the field without reporting it. Were the text not cut,
    // the fields after it would move and the record could not be read back.
    r->Concepto = QString(40, u'x');
    const std::optional<Renglon> cortado = Leo(*Armo(*r));
    ASSERT_TRUE(cortado);
    EXPECT_EQ(cortado->Concepto, QString(30, u'x'));
}

// Starts from two movements of two lines each, OP on kDiaRenglones and BD on the day after. The
// counts expected in the tests, 2 movements and 4 records, come from these rows, so a line added
// in SetUp changes them.
class TransferenciaPrueba : public PruebaCierres
{
protected:
    void SetUp() override
    {
        PruebaCierres::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it must
        // be asked about here before base and the connection are used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // NMOD is global and one test sets it to "DRAV", which changes what an export carries. It
        // is cleared before and after each test so that none depends on the order they run in.
        DatosGenerales.NMOD.clear();
        ruta = base->carpeta() + QStringLiteral("FDSTRA.DAT");
        cabezaCon(kDiaRenglones, "OP", "00000001", "Pago a Peña");
        lineaCon(kDiaRenglones, "OP", "00000001", "0001", "CAJA", "D", 1234.5, 10, "CC1");
        // The blank account is deliberate: the import puts "WYA" in its place. As that account
        // does not exist at the start, an import of this file has a missing account to ask about.
        lineaCon(kDiaRenglones, "OP", "00000001", "0002", "", "H", 1234.5, 10, "");
        cabezaCon(kDiaRenglones.addDays(1), "BD", "00000002", "Deposito");
        lineaCon(kDiaRenglones.addDays(1), "BD", "00000002", "0001", "BCO1", "D", 12.34, 0, "");
        lineaCon(kDiaRenglones.addDays(1), "BD", "00000002", "0002", "CONTRA", "H", 12.34, 0, "");
    }
    void TearDown() override
    {
        DatosGenerales.NMOD.clear();
        PruebaCierres::TearDown();
    }

    // Casa '0001' and letter 'X' are fixed, so a movement is told apart by date, code and number.
    // They must match the ones in lineaCon, or the lines are left without a header.
    void cabezaCon(const QDate &fecha, const char *codigo, const char *numero, const char *texto)
    {
        inserto(QStringLiteral("INSERT INTO MOVFDOSC (FECHA,CODIGO,CASA,NUMERO,LETRA,TEXTO,COD,"
                               "ORIGMOV,GENERADO,FILLER,FECALTA,USUARIO) VALUES "
                               "(?,?,'0001',?,'X',?,'T01','MF','S','FI',?,'ANA')"),
                {fecha, QLatin1String(codigo), QLatin1String(numero), QString::fromUtf8(texto),
                 QDateTime(fecha, QTime(0, 0))});
    }
    // Amounts are passed without sign and dh gives the side. Banks, cheque data and texts are the
    // same in all lines; a test that needs others updates the row afterwards.
    void lineaCon(const QDate &fecha, const char *codigo, const char *numero, const char *rng,
                  const char *cuenta, const char *dh, double local, double extranjero,
                  const char *centro)
    {
        // The signed columns are negative on the "H" side: 12.34 on "H" is stored as IMPLOCAL
        // 12.34 and IMPSLOCAL -12.34. The rate is local over foreign, 1234.5 / 10 = 123.45, or 0
        // when there is no foreign amount to divide by.
        const double signo = *dh == 'D' ? 1 : -1;
        inserto(QStringLiteral(
                    "INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA,CCOSTO,"
                    "ANEGOC,DH,IMPLOCAL,IMPEXTR,IMPSLOCAL,IMPSEXTR,COTIZACION,CODCOMP,SUCCOMP,"
                    "NROCOMP,COPASOC,CTAASOC,TALON,BANCO,CLEARING,FECEMISION,FVTO,CANTCUOTAS,"
                    "AUTORIZ,ORIGDEST,CONCEPTO,FECCONCIL,NUMTARJ,ORDENCHEQ,CUITFIRM,CODEFE) "
                    "VALUES (?,?,'0001',?,'X',?,?,?,'NORTE',?,?,?,?,?,?,'EF','0002','00000777',"
                    "'P','0000042','TAL-9','007','01',?,?,'03','AU1234','Origen','Concepto',?,"
                    "'4509','A la orden','20-1','E01')"),
                {fecha, QLatin1String(codigo), QLatin1String(numero), QLatin1String(rng),
                 QLatin1String(cuenta), QLatin1String(centro), QLatin1String(dh), local, extranjero,
                 signo * local, signo * extranjero, extranjero == 0 ? 0 : local / extranjero, fecha,
                 fecha.addDays(30), fecha.addDays(2)});
    }

    // The export takes a bare name: it adds the company folder and ".DAT" itself. Code range, casa
    // and sucursal stay empty, which limits nothing.
    Cierres::ParametrosTransferencia pedido() const
    {
        Cierres::ParametrosTransferencia p;
        p.desde = QDate(2026, 3, 1);
        p.hasta = QDate(2026, 3, 31);
        p.archivo = QStringLiteral("FDSTRA");
        return p;
    }
    // The import takes a path with its folder, still without ".DAT"; with the extension added it
    // is the same file as ruta.
    Cierres::ParametrosTransferencia importacion() const
    {
        Cierres::ParametrosTransferencia p = pedido();
        p.archivo = base->carpeta() + QStringLiteral("FDSTRA");
        return p;
    }

    // Every row of the table, its columns but the audit ones joined, in key order.
    QStringList filasDe(const char *tabla, const char *orden)
    {
        Recordset rst;
        clsConexion &cn = *ConexionGestion;
        RutinasBaseDatos::AbroRecordset(rst,
                                        QStringLiteral("SELECT * FROM ") + QLatin1String(tabla) +
                                            QStringLiteral(" ORDER BY ") + QLatin1String(orden),
                                        cn.TipoDeCursor, cn.UbicacionCursor, cn);
        QStringList filas;
        for (; !rst.Eof(); rst.MoveNext()) {
            QStringList f;
            for (int i = 0; i < rst.FieldCount(); ++i) {
                // Names are put in upper case so that the comparison below holds whatever case the
                // engine returns them in.
                const QString nombre = rst.FieldName(i).toUpper();
                if (nombre == QLatin1String("FECALTA") || nombre == QLatin1String("USUARIO") ||
                    nombre == QLatin1String("FECMODI") || nombre == QLatin1String("USRMODI"))
                    continue;
                // Values are trimmed because a fixed-width column may come back padded. The name
                // goes with the value so that a failed comparison shows which column differs.
                f << nombre + u'=' + rst.Fields(i).toString().trimmed();
            }
            filas << f.join(u'|');
        }
        return filas;
    }
    // Headers first, then lines, in one list: it is empty only when both tables are, which is how
    // the tests check that nothing was written.
    QStringList movimientos()
    {
        return filasDe("MOVFDOSC", "FECHA, CODIGO, CASA, NUMERO, LETRA") +
               filasDe("MOVFDOSI", "FECHA, CODIGO, CASA, NUMERO, LETRA, RNG");
    }
    void borroMovimientos()
    {
        ejecuto(QStringLiteral("DELETE FROM MOVFDOSI"));
        ejecuto(QStringLiteral("DELETE FROM MOVFDOSC"));
    }

    QString ruta;
};

// Exported, removed and imported again, the movements come back column by column; the blank
// account goes to "WYA" and CAJA, removed meanwhile, is created once the user agrees; the "ñ"
// travels in the file's code page.
TEST_P(TransferenciaPrueba, IdaYVueltaDeLosMovimientos)
{
    ASSERT_TRUE(Cierres::ExportoMovimientos(pedido(), {}))
        << dialogos.textos().join(u'|').toStdString();
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray datos = f.readAll();
    // There is one record for each line and none for a header: the header's data travel repeated
    // in the records of its lines.
    ASSERT_EQ(datos.size(), 4 * kLargo);
    // The literal is split because "a" is a hexadecimal digit and would otherwise be taken into
    // the \xf1 escape.
    EXPECT_TRUE(datos.contains("Pago a Pe\xf1"
                               "a"));
    QStringList antes = movimientos();
    // The "|" that joins the columns marks the end of the value, so only a blank CUENTA matches
    // and "CUENTA=CAJA|" stays as it is.
    antes.replaceInStrings(QStringLiteral("CUENTA=|"), QStringLiteral("CUENTA=WYA|"));

    borroMovimientos();
    ejecuto(QStringLiteral("DELETE FROM PLANCTAS WHERE NROCUENTA = 'CAJA'"));
    QMap<QString, int> contadores;
    Cierres::Seguimiento s;
    // Keeps the last value told under each name, not a sum. The map is captured by reference and
    // must outlive s, which the second import uses again.
    s.contador = [&contadores](const QString &nombre, int valor) { contadores[nombre] = valor; };
    dialogos.respondo(Dialogos::Respuesta::Si);
    ASSERT_TRUE(Cierres::ImportoMovimientos(importacion(), s))
        << dialogos.textos().join(u'|').toStdString();
    // Two accounts are missing, CAJA and the "WYA" of the blank line, but there is one question:
    // the first Yes covers both, and "Alta Cuentas" below counts 2.
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Cuenta CAJA No Existe. \nDesea "
                                                            "agregar las Cuentas Inexistentes?")});
    EXPECT_EQ(movimientos(), antes);
    EXPECT_EQ(contadores.value(QStringLiteral("Movtos")), 2);
    EXPECT_EQ(contadores.value(QStringLiteral("Agregados")), 4);
    EXPECT_EQ(contadores.value(QStringLiteral("Alta Cuentas")), 2);
    EXPECT_EQ(columna(QStringLiteral("SELECT TIPOCUENTA FROM PLANCTAS WHERE NROCUENTA IN "
                                     "('CAJA','WYA') ORDER BY NROCUENTA")),
              (QStringList{"Y", "Y"}));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU = 'IF'")), 6);

    // The same file again: each movement is asked about and all its lines passed over.
    dialogos.olvido();
    // Both movements exist by now, so two answers are queued, one for each question. The accounts
    // exist too and are not asked about again.
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Si);
    ASSERT_TRUE(Cierres::ImportoMovimientos(importacion(), s));
    EXPECT_EQ(dialogos.textos(),
              (QStringList{"Movimto 02/03/2026 OP 0001-00000001 X Ya Existe.\nContinua "
                           "Importación?",
                           "Movimto 03/03/2026 BD 0001-00000002 X Ya Existe.\nContinua "
                           "Importación?"}));
    EXPECT_EQ(contadores.value(QStringLiteral("Reg.Anulados")), 4);
    // The map still holds the 4 of the first import, so a 0 here also shows that the second import
    // told this counter afresh.
    EXPECT_EQ(contadores.value(QStringLiteral("Agregados")), 0);
    EXPECT_EQ(movimientos(), antes);
}

// The audit rows of the movements imported refused by the database: the movements come in all
// the same, and the refusal is told.
TEST_P(TransferenciaPrueba, UnaAuditoriaQueLaBaseRechazaNoDetieneLaImportacion)
{
    ASSERT_TRUE(Cierres::ExportoMovimientos(pedido(), {}));
    QStringList antes = movimientos();
    antes.replaceInStrings(QStringLiteral("CUENTA=|"), QStringLiteral("CUENTA=WYA|"));
    borroMovimientos();
    dialogos.olvido();
    // CAJA is still in place in this test; the Yes is for "WYA", the account of the blank line.
    dialogos.respondo(Dialogos::Respuesta::Si);
    {
        // The refusal lasts as long as this object, so the block ends it before the rows are read
        // and compared.
        const AuditoriaQueRechaza rechaza(*ConexionGestion, QStringLiteral("IF"),
                                          QStringLiteral("N"));
        ASSERT_TRUE(Cierres::ImportoMovimientos(importacion(), {}))
            << dialogos.textos().join(u'|').toStdString();
    }
    EXPECT_EQ(movimientos(), antes);
    // One of the messages is the question about the missing account; anything beyond it is the
    // refusal. How many messages that takes is left open.
    EXPECT_GT(dialogos.mostrados().size(), 1) << "the refused audit rows are told";
}

// Declining the missing accounts, or a movement that exists, writes nothing: the accounts are
// not created by the check pass.
TEST_P(TransferenciaPrueba, UnaImportacionAbandonadaNoDejaNada)
{
    ASSERT_TRUE(Cierres::ExportoMovimientos(pedido(), {}));
    borroMovimientos();
    // The No answers the question about "WYA". It comes before any row is written, so there is
    // nothing to undo.
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_FALSE(Cierres::ImportoMovimientos(importacion(), {}));
    EXPECT_TRUE(movimientos().isEmpty());
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM PLANCTAS WHERE NROCUENTA = 'WYA'")), 0);

    // A user stop in the import pass rolls back what it wrote, accounts included.
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    int preguntas = 0;
    Cierres::Seguimiento s;
    // Three requests are answered with "go on" and the stop comes at the fourth. The number ties
    // the test to how often the import asks: if that changes, the stop falls at another point of
    // the run.
    s.cancelo = [&preguntas] { return ++preguntas > 3; };
    EXPECT_FALSE(Cierres::ImportoMovimientos(importacion(), s));
    EXPECT_TRUE(movimientos().isEmpty());
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM PLANCTAS WHERE NROCUENTA = 'WYA'")), 0);
}

// A received cheque's line on a values account comes in with its value in the portfolio, as
// when it was entered.
TEST_P(TransferenciaPrueba, ElValorDeUnaLineaDeValores)
{
    cabezaCon(kDiaRenglones, "CH", "00000005", "Cobro");
    lineaCon(kDiaRenglones, "CH", "00000005", "0001", "VAL", "D", 500, 0, "");
    lineaCon(kDiaRenglones, "CH", "00000005", "0002", "CONTRA", "H", 500, 0, "");
    // lineaCon writes the same voucher in all lines, so the line is turned into a cheque here. The
    // other line of the movement keeps its "EF" voucher.
    ejecuto(QStringLiteral("UPDATE MOVFDOSI SET CODCOMP = 'CH', NROCOMP = '00001234' WHERE "
                           "CODIGO = 'CH' AND RNG = '0001'"));
    Cierres::ParametrosTransferencia p = pedido();
    // The range "CH" to "CH" leaves the two movements of SetUp out of the file, and with them the
    // blank account, so the import has no question to ask and no answer is queued.
    p.codigoDesde = QStringLiteral("CH");
    p.codigoHasta = QStringLiteral("CH");
    ASSERT_TRUE(Cierres::ExportoMovimientos(p, {}));
    borroMovimientos();
    // The rows were inserted directly and created no value, so the one found afterwards comes from
    // the import.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM VALOR")), 0);
    ASSERT_TRUE(Cierres::ImportoMovimientos(importacion(), {}))
        << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(columna(QStringLiteral("SELECT NROVALOR FROM VALOR")),
              QStringList{QStringLiteral("00001234")});
    EXPECT_FALSE(estadoDe(QStringLiteral("00001234")).isEmpty());
}

// The key range and branch of the export; under "DRAV" the name "FDSTRA5" carries codes ending
// in "5" and "1L" only.
TEST_P(TransferenciaPrueba, LoQueLlevaElArchivo)
{
    cabezaCon(kDiaRenglones, "O5", "00000003", "Cinco");
    lineaCon(kDiaRenglones, "O5", "00000003", "0001", "CAJA", "D", 1, 0, "");
    cabezaCon(kDiaRenglones, "1L", "00000004", "Uno L");
    lineaCon(kDiaRenglones, "1L", "00000004", "0001", "CAJA", "D", 1, 0, "");
    // Gives the codes in the file in their order of first appearance. A failed export and a
    // missing file return marker texts, so an empty list can only mean a file that exists without
    // records.
    const auto exportados = [](const Cierres::ParametrosTransferencia &p) {
        QStringList claves;
        if (!Cierres::ExportoMovimientos(p, {}))
            return QStringList{QStringLiteral("<falló>")};
        QFile f(DirectorioEmpresaActual + p.archivo + QStringLiteral(".DAT"));
        if (!f.open(QIODevice::ReadOnly))
            return QStringList{QStringLiteral("<no existe>")};
        const QByteArray datos = f.readAll();
        // The code follows the eight digits of the date: "20260302OP0001..." gives "OP".
        for (qsizetype i = 0; i < Cantidad(datos); ++i)
            claves << Leo(Registro(datos, i))->Clave().mid(8, 2);
        claves.removeDuplicates();
        return claves;
    };
    Cierres::ParametrosTransferencia p = pedido();
    // The order is part of the check: first by date, then by code. "1L", "O5" and "OP" are of the
    // same day, and "BD", of the next day, comes last although its letters sort before "O5".
    EXPECT_EQ(exportados(p), (QStringList{"1L", "O5", "OP", "BD"}));
    p.codigoDesde = QStringLiteral("O5");
    p.codigoHasta = QStringLiteral("O5");
    EXPECT_EQ(exportados(p), (QStringList{"O5"}));
    // The from-key's number: O5 0001-00000003 lies before O5 0001-00000004.
    p.codigoHasta.clear();
    // Casa and number are filled up with zeros to 0001 and 00000004. The key compares the code
    // first, so OP 0001-00000001 passes in spite of its lower number, while "1L" and "BD" lie
    // before "O5" whatever theirs.
    p.casaDesde = QStringLiteral("1");
    p.numeroDesde = QStringLiteral("4");
    EXPECT_EQ(exportados(p), (QStringList{"OP"}));
    p = pedido();
    p.sucursal = QStringLiteral("2");
    // No movement is of that branch, and that is not a failure: the export succeeds and leaves an
    // empty file.
    EXPECT_EQ(exportados(p), QStringList{});
    DatosGenerales.NMOD = QStringLiteral("DRAV");
    p = pedido();
    p.archivo = QStringLiteral("FDSTRA5");
    EXPECT_EQ(exportados(p), (QStringList{"1L", "O5"}));
}

// A stop, an unwritable folder or a line without its header leave no file; a missing or empty
// file to import is told.
TEST_P(TransferenciaPrueba, LoQueDejaUnaCorridaQueNoTermina)
{
    Cierres::Seguimiento parada;
    parada.cancelo = [] { return true; };
    EXPECT_FALSE(Cierres::ExportoMovimientos(pedido(), parada));
    EXPECT_FALSE(QFile::exists(ruta));

    QTemporaryDir carpeta;
    // The global folder is redirected for one export and put back below. The checks between are
    // EXPECT and not ASSERT, so the line that restores it is reached even when one fails.
    DirectorioEmpresaActual = RutaNoGrabable(carpeta, {});
    EXPECT_FALSE(Cierres::ExportoMovimientos(pedido(), {}));
    // The messages were not cleared since the start of the test, so the single one counted here
    // also shows that the stop above told nothing.
    EXPECT_EQ(dialogos.mostrados().size(), 1);
    DirectorioEmpresaActual = base->carpeta();

    dialogos.olvido();
    // Leaves the BD lines without their header. The OP movement, a day earlier, is complete and
    // comes first, yet no file may stay with it alone.
    ejecuto(QStringLiteral("DELETE FROM MOVFDOSC WHERE CODIGO = 'BD'"));
    EXPECT_FALSE(Cierres::ExportoMovimientos(pedido(), {}));
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Movimiento de Fondos sin Cabeza.\n"
                                                            "20260303BD000100000002X")});
    EXPECT_FALSE(QFile::exists(ruta));

    dialogos.olvido();
    EXPECT_FALSE(Cierres::ImportoMovimientos(importacion(), {}));
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Archivo ") + ruta +
                                             QStringLiteral(" inexistente o vacío.")});
}

// One movement beyond the 10000 an import takes is asked about; declined, nothing stays.
TEST_P(TransferenciaPrueba, MasDeDiezMilMovimientosNuevos)
{
    QByteArray datos;
    Renglon r;
    r.Fecha = kDiaRenglones;
    r.Codigo = QStringLiteral("OP");
    // A casa of its own keeps these movements apart from those of SetUp, so that the last count
    // finds only theirs.
    r.Casa = QStringLiteral("0007");
    r.Rng = QStringLiteral("0001");
    r.Cuenta = QStringLiteral("CAJA");
    r.DH = QStringLiteral("D");
    r.ImpLocal = 1;
    r.Letra = QStringLiteral("X");
    // The same Renglon is used again with a new number: 10001 movements of one line, from
    // "00000001" to "00010001".
    for (int i = 1; i <= Cierres::kTopeMovimientos + 1; ++i) {
        r.Numero = QString::number(i).rightJustified(8, u'0');
        datos += *Armo(r);
    }
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(datos), datos.size());
    // Closing writes out what is still buffered, so the import reads the complete file.
    f.close();
    const int antes = filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC"));
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_FALSE(Cierres::ImportoMovimientos(importacion(), {}));
    // The first 10000 pass without a question and the next one brings it up. CAJA exists, so no
    // question about accounts is mixed in.
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Movimto 02/03/2026 OP 0007-00010001 X "
                                         "Supera Tope.\nContinua Importación?")});
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC")), antes);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE CASA = '0007'")), 0);
}

// A damaged record, of any kind, refuses the whole file before anything is asked or written:
// the record and why are named. A record of another mark that ends as a record ends is none of
// the import's.
TEST_P(TransferenciaPrueba, UnRegistroDanadoNoDejaImportarNada)
{
    ASSERT_TRUE(Cierres::ExportoMovimientos(pedido(), {}));
    QFile exportado(ruta);
    ASSERT_TRUE(exportado.open(QIODevice::ReadOnly));
    const QByteArray bueno = exportado.readAll();
    exportado.close();
    ASSERT_EQ(Cantidad(bueno), 4);
    borroMovimientos();
    const QByteArray segundo = bueno.mid(kLargo, kLargo);
    // Returns a copy of the second record with the text written over it from a position counted
    // from 1. The length does not change, so the records after it stay in place.
    const auto con = [&segundo](int desde, const QByteArray &texto) {
        return QByteArray(segundo).replace(desde - 1, texto.size(), texto);
    };
    // Doubles the 13 bytes until the record is full: 26, 52, 104, 208, 416, and then the 24 that
    // are missing to reach 440.
    QByteArray aleatorios = QByteArray::fromHex("37c3a91f00b2d40e8811ff5e07");
    while (aleatorios.size() < kLargo)
        aleatorios += aleatorios.left(kLargo - aleatorios.size());
    const struct
    {
        const char *que;
        QByteArray registro; // in place of the second
        const char *motivo;
    } casos[] = {
        {"random bytes", aleatorios, "no termina en CR LF"},
        {"a NUL", con(200, QByteArray(1, '\0')), "tiene un carácter nulo."},
        {"a date that is no day", con(3, "20261331"),
         "la fecha de las posiciones 3-10 \"20261331\" no se lee."},
        {"no movement date", con(3, "        "),
         "no tiene la fecha del movimiento (posiciones 3-10)."},
        {"an issue date that is no date", con(133, "2026041X"),
         "la fecha de las posiciones 133-140 \"2026041X\" no se lee."},
        {"an amount that is no number", con(66, "      12 34 0000"),
         "el importe de las posiciones 66-81 \"      12 34 0000\" no se lee."},
        {"a record cut short", segundo.left(kLargo - 30) + bueno.mid(2 * kLargo, 30),
         "no termina en CR LF en las posiciones 439-440"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        dialogos.olvido();
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bueno.left(kLargo) + c.registro + bueno.mid(2 * kLargo));
        f.close();
        EXPECT_FALSE(Cierres::ImportoMovimientos(importacion(), {}));
        EXPECT_TRUE(movimientos().isEmpty());
        // The file also holds the blank account that makes an import ask about "WYA". A single
        // message shows that the damage is found before that question.
        ASSERT_EQ(dialogos.textos().size(), 1) << dialogos.textos().join(u'|').toStdString();
        // Only the start is compared, as some of the reasons listed above are just the beginning
        // of the message.
        EXPECT_TRUE(dialogos.textos().front().startsWith(
            QStringLiteral("El archivo ") + ruta +
            QStringLiteral(" tiene 1 línea dañada; no se grabó nada de él:\nLínea 2: ") +
            QString::fromUtf8(c.motivo)))
            << dialogos.textos().front().toStdString();
    }
    // A record of another mark is passed over, as the import always did.
    dialogos.olvido();
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // 438 characters and CR LF make a record of the right length, so its mark alone sets it apart.
    // The Yes that follows is for "WYA", and the count stays at 4.
    f.write(bueno + QByteArray("9").leftJustified(kLargo - 2, ' ') + "\r\n");
    f.close();
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_TRUE(Cierres::ImportoMovimientos(importacion(), {}));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI")), 4);
}

TMOX_MOTORES_DE_PRUEBA(TransferenciaPrueba);

} // namespace
