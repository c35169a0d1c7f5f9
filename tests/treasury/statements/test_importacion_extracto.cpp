// The bank download files read record by record, and their import into a statement on SQLite
// and on PostgreSQL: the selection, the two code tables, the balances, and the import as a
// whole or nothing of it.
#include "Auditoria.h"
#include "ClsExtracti.h"
#include "CodePage.h"
#include "ConexionQueFalla.h"
#include "EmpresaActual.h"
#include "GestionExtractos.h"
#include "ImportacionExtracto.h"
#include "PruebaExtractos.h"
#include "RutasDePrueba.h"
#include "RutinasBaseDatos.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using CampoImportacion = ImportacionExtracto::Campo;
using FinImportacion = ImportacionExtracto::Fin;
using RegistroExtractoBanco::Lectura;
// Named apart: the folder's test sources compile in batches.
using RegistroBanco = RegistroExtractoBanco::Registro;
using RegistroExtractoBanco::Sistema;

// A record of blanks with the texts at their 1-based positions.
QByteArray registro(std::initializer_list<std::pair<int, const char *>> campos, int largo = 100)
{
    QByteArray r(largo, ' ');
    // Positions count from 1 as in a record layout, hence the -1. Replacing as many bytes as the
    // text has keeps the record's length, provided the text ends inside it: a date at 7 fills
    // bytes 6 to 13 of the array.
    for (const auto &[desde, texto] : campos)
        r.replace(desde - 1, qsizetype(qstrlen(texto)), texto);
    return r;
}

// Datanet: a movement ("M") and a balance ("H") of bank 017, short account 02.
QByteArray datanet(const char *fecha, const char *dh, const char *importe, const char *numero,
                   const char *transaccion, const char *codigo = "01702")
{
    // The amount is 17 digits with the last two as cents, so 00000000000012345 is 123.45. The
    // transaction code ends at position 55, the full length of the record, and a shorter movement
    // counts as damaged.
    return registro({{1, "M"},
                     {2, codigo},
                     {7, fecha},
                     {23, dh},
                     {24, importe},
                     {45, numero},
                     {53, transaccion}},
                    55);
}
QByteArray saldoDatanet(const char *fecha, const char *signo, const char *saldo,
                        const char *codigo = "01702")
{
    // A balance is a shorter record with other positions: its sign is at 15 and its 17-digit
    // amount runs from 16 to 32, where the record ends.
    return registro({{1, "H"}, {2, codigo}, {7, fecha}, {15, signo}, {16, saldo}}, 32);
}

// Reads one record at a time in memory, with neither file nor database, so a failure here points
// at the positions of a layout and not at the import built on them.
TEST(RegistrosDeExtractoBancario, CadaSistemaLeeSusPosiciones)
{
    struct Caso
    {
        const char *nombre;
        Sistema sistema;
        QByteArray linea;
        const char *codigo;
        RegistroBanco leido;
    };
    const QDate marzo(2024, 3, 15);
    // Builds the expected movement by position, so the order of the values must follow the fields
    // of Registro. The first, false, says it is not a balance.
    const auto movimiento = [](const QDate &fecha, double importe, const char *dh,
                               const char *numero, const char *banco, const char *transaccion) {
        return RegistroBanco{false,
                             fecha,
                             importe,
                             QString::fromLatin1(dh),
                             QString::fromLatin1(numero),
                             QString::fromLatin1(banco),
                             QString::fromLatin1(transaccion),
                             {}};
    };
    // A balance carries no side, number or transaction, and the comparison below expects those to
    // come back empty.
    const auto saldo = [](const QDate &fecha, double importe, const char *banco) {
        return RegistroBanco{true, fecha, importe, {}, {}, QString::fromLatin1(banco), {}, {}};
    };
    // The file's C becomes side H on a movement and a negative amount on a balance, so 100000 with
    // C reads as -1000. Datanet takes the bank from the first three digits of the code, 017 of
    // 01702, while Datacash has it in a field of its own. Two-digit years 99 and 50 read as 1999
    // and 2050. Newnet marks a balance with F, and the digits from position 78 decide its sign:
    // all zeros make it negative.
    const Caso casos[] = {
        {"datanet movement", Sistema::Datanet,
         datanet("20240315", "D", "00000000000012345", "00001234", "123"), "01702",
         movimiento(marzo, 123.45, "D", "00001234", "017", "123")},
        {"datanet credit", Sistema::Datanet,
         datanet("20240315", "C", "00000000000000100", "", "045"), "01702",
         movimiento(marzo, 1, "H", "", "017", "045")},
        {"datanet balance C", Sistema::Datanet, saldoDatanet("20240315", "C", "00000000000100000"),
         "01702", saldo(marzo, -1000, "017")},
        {"datanet balance", Sistema::Datanet, saldoDatanet("20240315", " ", "00000000000100000"),
         "01702", saldo(marzo, 1000, "017")},
        {"datacash movement", Sistema::Datacash,
         registro({{1, "M"},
                   {2, "285"},
                   {5, "07"},
                   {7, "991231"},
                   {19, "C"},
                   {20, "00000000000005000"},
                   {40, "123456"},
                   {46, "777"}}),
         "07", movimiento(QDate(1999, 12, 31), 50, "H", "123456", "285", "777")},
        {"datacash balance C", Sistema::Datacash,
         registro({{1, "H"},
                   {2, "285"},
                   {5, "07"},
                   {7, "500101"},
                   {13, "C"},
                   {14, "00000000000000250"}}),
         "07", saldo(QDate(2050, 1, 1), -2.5, "285")},
        {"newnet movement", Sistema::Newnet,
         registro({{1, "1"},
                   {18, "000000000000001000"},
                   {36, "123"},
                   {66, "D"},
                   {67, "AB123"},
                   {72, "240315"},
                   {81, "00000042"}}),
         "123", movimiento(marzo, 10, "D", "00000042", "123", "AB123")},
        {"newnet balance negative", Sistema::Newnet,
         registro({{1, "1"},
                   {18, "000000000000001000"},
                   {36, "123"},
                   {66, "F"},
                   {72, "240315"},
                   {78, "00000000000"}}),
         "123", saldo(marzo, -10, "123")},
        {"newnet balance", Sistema::Newnet,
         registro({{1, "1"},
                   {18, "000000000000001000"},
                   {36, "123"},
                   {66, "F"},
                   {72, "240315"},
                   {78, "00000000001"}}),
         "123", saldo(marzo, 10, "123")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        RegistroBanco r;
        // A stop here keeps the field checks from running on a record that was not read.
        ASSERT_EQ(RegistroExtractoBanco::Leo(c.sistema, c.linea, QString::fromLatin1(c.codigo), r),
                  Lectura::Leido);
        EXPECT_EQ(r.saldo, c.leido.saldo);
        EXPECT_EQ(r.fecha, c.leido.fecha);
        // Amounts are doubles obtained from cents, so they are compared with a small tolerance and
        // not bit by bit.
        EXPECT_DOUBLE_EQ(r.importe, c.leido.importe);
        EXPECT_EQ(r.dh, c.leido.dh);
        EXPECT_EQ(r.numero, c.leido.numero);
        EXPECT_EQ(r.banco, c.leido.banco);
        EXPECT_EQ(r.transaccion, c.leido.transaccion);
    }
}

// Ajeno is a record the import may pass over, such as one of another account or type. Ilegible is
// a record that should have been read and could not be. The difference matters because one skipped
// record is harmless, while one damaged line makes the import refuse the file.
TEST(RegistrosDeExtractoBancario, LoAjenoSeSaltaYLoDanadoNoSeLee)
{
    struct Caso
    {
        const char *nombre;
        Sistema sistema;
        QByteArray linea;
        const char *codigo;
        Lectura lectura;
    };
    // A record that reads well with code 01702. The cases that use it change one thing, the code
    // asked for or the length, so the result comes from that change.
    const QByteArray bueno = datanet("20240315", "D", "00000000000012345", "1", "123");
    // The code must match in full, so 0170 does not take records of 01702. In "0%102" the code
    // does match, and the refusal comes from a bank that is not all digits. The overlong line of
    // ones would match Newnet's type 1 and code 111, which leaves its length as the cause.
    const Caso casos[] = {
        {"datanet other account", Sistema::Datanet,
         datanet("20240315", "D", "00000000000012345", "1", "123", "01703"), "01702",
         Lectura::Ajeno},
        {"datanet other type", Sistema::Datanet, registro({{1, "T"}, {2, "01702"}}), "01702",
         Lectura::Ajeno},
        {"datanet code of another length", Sistema::Datanet, bueno, "0170", Lectura::Ajeno},
        {"datanet short", Sistema::Datanet, bueno.left(50), "01702", Lectura::Ilegible},
        {"datanet bad date", Sistema::Datanet,
         datanet("20240231", "D", "00000000000012345", "1", "123"), "01702", Lectura::Ilegible},
        {"datanet bad amount", Sistema::Datanet,
         datanet("20240315", "D", "0000000000001x345", "1", "123"), "01702", Lectura::Ilegible},
        {"datanet bad side", Sistema::Datanet,
         datanet("20240315", "X", "00000000000012345", "1", "123"), "01702", Lectura::Ilegible},
        {"datanet bank not digits", Sistema::Datanet,
         datanet("20240315", "D", "00000000000012345", "1", "123", "0%102"), "0%102",
         Lectura::Ilegible},
        {"datacash bad date", Sistema::Datacash,
         registro({{1, "M"},
                   {2, "285"},
                   {5, "07"},
                   {7, "99123A"},
                   {19, "C"},
                   {20, "00000000000005000"},
                   {46, "777"}}),
         "07", Lectura::Ilegible},
        {"newnet skipped", Sistema::Newnet,
         registro({{1, "1"}, {18, "000000000000001000"}, {36, "123"}, {66, "S"}, {72, "240315"}}),
         "123", Lectura::Ajeno},
        {"newnet other type", Sistema::Newnet,
         registro({{1, "2"}, {18, "000000000000001000"}, {36, "123"}, {66, "D"}, {72, "240315"}}),
         "123", Lectura::Ajeno},
        {"newnet short", Sistema::Newnet,
         registro({{1, "1"}, {18, "000000000000001000"}, {36, "123"}, {66, "D"}}, 70), "123",
         Lectura::Ilegible},
        {"too long", Sistema::Newnet, QByteArray(RegistroExtractoBanco::kLargoMaximo + 1, '1'),
         "111", Lectura::Ilegible},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        RegistroBanco r;
        EXPECT_EQ(RegistroExtractoBanco::Leo(c.sistema, c.linea, QString::fromLatin1(c.codigo), r),
                  c.lectura);
    }
}

TEST(RegistrosDeExtractoBancario, UnByteAltoNoCorreLasPosiciones)
{
    // "é" and "€" are one byte each in the bank's code page: the fields after them stay put.
    QByteArray linea = datanet("20240315", "D", "00000000000012345", "00001234", "123");
    // The two bytes land on positions 18 and 19, between the date and the side, so no field that
    // is read gets overwritten. A decoding that turned them into more or fewer characters would
    // shift the amount and the transaction.
    linea.replace(17, 2, "\xE9\x80");
    RegistroBanco r;
    ASSERT_EQ(RegistroExtractoBanco::Leo(Sistema::Datanet, linea, QStringLiteral("01702"), r),
              Lectura::Leido);
    EXPECT_DOUBLE_EQ(r.importe, 123.45);
    EXPECT_EQ(r.transaccion, QStringLiteral("123"));
}

// Date of the statement that receives the imports, and also the upper limit of the default
// request.
const QDate kExtracto(2024, 3, 31);

// Prepares all that an import looks up: the account, the bank's transaction codes, the account's
// statement codes and an empty statement. Each test then writes a bank file, calls importo, and
// checks the lines, the two balances and the dialogs.
class ImportacionDeExtractos : public PruebaExtractos
{
protected:
    void SetUp() override
    {
        PruebaExtractos::SetUp();
        // The base may have skipped or failed, and its return does not stop this function.
        if (IsSkipped() || HasFatalFailure())
            return;
        cuenta(QStringLiteral("BCO1"), QStringLiteral("B"));
        // Bank 017: its transaction codes 123 (cheques) and 045 (deposits).
        tabla(QStringLiteral("SI791017....."), QStringLiteral("Banco 017"));
        // First of two lookups: bank and transaction give a statement code, so 017 with 123 gives
        // CH. The second goes from that code, within the account, to the movement code and the
        // voucher digits.
        tabla(QStringLiteral("SI791017123"), QStringLiteral("CH"));
        tabla(QStringLiteral("SI791017045"), QStringLiteral("DE"));
        // The account's statement codes: the movement code, its side, the number's digits.
        codigoExtracto("CH", QStringLiteral("CH D 8"));
        // Reads as movement code DP, side H and four voucher digits. An imported line takes its
        // side from the bank's record: a C record with code CH is saved as H although CH is set up
        // with D.
        codigoExtracto("DE", QStringLiteral("DP H 4"));
        // The statement must be there first, since the import adds lines to an existing one.
        ASSERT_EQ(GestionExtractos::Creo(kExtracto, QStringLiteral("BCO1")),
                  GestionExtractos::Resultado::Hecho);
    }
    // Opening for writing empties the file, so a second call replaces the earlier content. Lines
    // end in CR LF, and the default name is the one looked for when the request names no system.
    void archivo(const QList<QByteArray> &lineas, const char *nombre = "DNCTAS.DAT")
    {
        QFile f(QDir(DirectorioEmpresaActual).filePath(QString::fromLatin1(nombre)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QByteArray &l : lineas)
            f.write(l + "\r\n");
    }
    // A null from date means no lower limit. The system is left at its default and ultimaFecha
    // unset, so a test that needs them fills them in.
    ImportacionExtracto::Pedido pedido(const QDate &desde = {}) const
    {
        ImportacionExtracto::Pedido p;
        p.fecha = kExtracto;
        p.cuenta = QStringLiteral("BCO1");
        p.codigo = QStringLiteral("01702");
        p.desde = desde;
        p.hasta = kExtracto;
        return p;
    }
    // The balances go in and come out through the fixture's members, so a second import starts
    // from the results of the first unless the test resets them.
    FinImportacion importo(const ImportacionExtracto::Pedido &p)
    {
        return ImportacionExtracto::ImportoExtracto(p, anterior, actual,
                                                    [this](int a) { avances << a; });
    }
    // Each line as number, date, statement code, movement code, voucher, side and amount.
    QStringList lineas()
    {
        QStringList l;
        clsConexion &cn = *ConexionGestion;
        Recordset rst;
        // Reads the table itself, so the tests see what was written and not what the import
        // reported. Ordering by number as text is enough because the numbers are padded to four
        // digits.
        RutinasBaseDatos::AbroRecordset(
            rst,
            QStringLiteral("SELECT RNG, FECHARNG, CODEXT, CODCONT, NROCOMP, DH, IMPORTE FROM "
                           "EXTRACTI ORDER BY RNG"),
            cn.TipoDeCursor, cn.UbicacionCursor, cn);
        // The fields are trimmed because the engines may return them padded. QString::number drops
        // trailing zeros, so 25.50 appears as 25.5.
        for (; !rst.Eof(); rst.MoveNext())
            l << QStringList{rst.Texto(QStringLiteral("RNG")).trimmed(),
                             rst.Fields(QStringLiteral("FECHARNG"))
                                 .toDate()
                                 .toString(QStringLiteral("dd/MM/yyyy")),
                             rst.Texto(QStringLiteral("CODEXT")).trimmed(),
                             rst.Texto(QStringLiteral("CODCONT")).trimmed(),
                             rst.Texto(QStringLiteral("NROCOMP")).trimmed(),
                             rst.Texto(QStringLiteral("DH")).trimmed(),
                             QString::number(rst.Fields(QStringLiteral("IMPORTE")).toDouble())}
                     .join(QLatin1Char(' '));
        return l;
    }
    // In and out values of the import: a file with a balance sets both, and one without a balance
    // moves just the current one.
    double anterior = 0, actual = 0;
    QList<int> avances;
};

TEST_P(ImportacionDeExtractos, UnMovimientoDatanetSeVuelveRenglon)
{
    archivo({datanet("20240315", "D", "00000000000012345", "00001234", "123")});
    ASSERT_EQ(importo(pedido()), FinImportacion::Terminado);
    EXPECT_EQ(lineas(), QStringList{"0001 15/03/2024 CH CH 00001234 D 123.45"});
    EXPECT_EQ(dialogos.textos(), QStringList{"Proceso Terminado"});
    EXPECT_EQ(dialogos.titulos(), QStringList{"Extracto Automático"});
    // The account takes twelve places in this key, so BCO1 is followed by eight blanks before the
    // line number. The details may be null or an empty string, and both are accepted.
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU='EX' AND "
                                   "OPERACION='N' AND TABLA='EXTRACTI' AND CLAVE=? AND "
                                   "(DETALLES IS NULL OR DETALLES='')"),
                    {QStringLiteral("20240331BCO1        0001")}),
              1);
    ASSERT_FALSE(avances.isEmpty());
    // Whatever the number of steps, progress has to finish at 10000.
    EXPECT_EQ(avances.last(), 10000);
}

TEST_P(ImportacionDeExtractos, ElSaldoDelArchivoFijaLosSaldosYUnaSegundaSumaSuNeto)
{
    archivo({
        saldoDatanet("20240301", " ", "00000000000050000"),
        datanet("20240310", "D", "00000000000030000", "00000001", "123"),
        // The latest balance of the window is taken, wherever it stands in the file.
        saldoDatanet("20240320", " ", "00000000000100000"),
        saldoDatanet("20240315", " ", "00000000000070000"),
        datanet("20240312", "C", "00000000000010000", "12345678", "045"),
        // Outside the window: left out.
        datanet("20240401", "D", "00000000000099900", "00000009", "123"),
        saldoDatanet("20240401", " ", "00000000009999900"),
    });
    // The latest balance within the window, 1000, becomes the current one, and the previous one is
    // worked back from the movements: 1000 - 300 + 100 = 800. The records dated after the
    // statement change neither the balances nor the lines.
    ASSERT_EQ(importo(pedido()), FinImportacion::Terminado);
    EXPECT_DOUBLE_EQ(anterior, 800);
    EXPECT_DOUBLE_EQ(actual, 1000);
    // The deposit code counts four digits of the number.
    EXPECT_EQ(lineas(), (QStringList{"0001 10/03/2024 CH CH 00000001 D 300",
                                     "0002 12/03/2024 DE DP 00005678 H 100"}));
    // Rebuilds the side and the amount from the text of lineas, where they are the sixth and
    // seventh words. This works because no earlier field is empty here, which would not shift the
    // count but would leave two blanks together.
    std::vector<GestionExtractos::Linea> l;
    for (const QString &t : lineas())
        l.push_back({t.section(QLatin1Char(' '), 5, 5), t.section(QLatin1Char(' '), 6).toDouble()});
    // 800 + 300 - 100 - 1000 is 0, so the balances worked out by the import agree with the rule
    // that Acepto enforces.
    EXPECT_EQ(GestionExtractos::Diferencia(anterior, actual, l), 0) << "the statement balances";

    archivo({datanet("20240325", "C", "00000000000002550", "7", "123")});
    // This file has no balance record, so the current balance moves by the net of the new lines:
    // 1000 - 25.50 = 974.50. The from date follows the previous window, and numbering goes on at
    // 0003.
    ASSERT_EQ(importo(pedido(QDate(2024, 3, 21))), FinImportacion::Terminado);
    EXPECT_DOUBLE_EQ(anterior, 800) << "a second import leaves the previous balance";
    EXPECT_DOUBLE_EQ(actual, 974.5);
    EXPECT_EQ(lineas().last(), QStringLiteral("0003 25/03/2024 CH CH 00000007 H 25.5"));
}

TEST_P(ImportacionDeExtractos, LosTresSistemasDanLosMismosRenglones)
{
    // The same month in each system's file: two balances, a cheque and a deposit of the
    // account, a record of another account (and in Newnet's one marked skipped).
    struct Caso
    {
        // System, file name and code go together: Datanet is asked for with bank and short
        // account, Newnet with 017 and Datacash with the short account alone.
        Sistema sistema;
        const char *archivo;
        const char *codigo;
        const char *deposito; // the voucher of the deposit, of six digits in Datacash
    };
    const Caso casos[] = {
        {Sistema::Datanet, "DNCTAS.DAT", "01702", "00005678"},
        {Sistema::Newnet, "DWNFIL.FIL", "017", "00005678"},
        {Sistema::Datacash, "DCCTAS.DAT", "02", "00005678"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.archivo);
        // Removes the lines and leaves the header, so numbering starts again at 0001 for the next
        // system.
        ASSERT_TRUE(ConexionGestion->Execute(QStringLiteral("DELETE FROM EXTRACTI"), {}));
        dialogos.olvido();
        const QString destino =
            QDir(DirectorioEmpresaActual).filePath(QString::fromLatin1(c.archivo));
        // QFile::copy does not overwrite an existing file, so an earlier one has to be removed
        // first.
        QFile::remove(destino);
        ASSERT_TRUE(QFile::copy(
            RutasDePrueba::Fixture(QStringLiteral("extractos/") + QString::fromLatin1(c.archivo)),
            destino));
        auto p = pedido();
        p.sistema = c.sistema;
        p.codigo = QString::fromLatin1(c.codigo);
        // Reset so that the balances checked below come from this file and not from the previous
        // system's.
        anterior = actual = 0;
        ASSERT_EQ(importo(p), FinImportacion::Terminado);
        // The deposit code keeps four digits, so the voucher is 00005678 in all three, however
        // long the number is in the file.
        EXPECT_EQ(lineas(), (QStringList{"0001 10/03/2024 CH CH 00000001 D 300",
                                         QStringLiteral("0002 12/03/2024 DE DP %1 H 100")
                                             .arg(QString::fromLatin1(c.deposito))}));
        // 1000 + 300 - 100 gives the 1200 of the current balance.
        EXPECT_DOUBLE_EQ(anterior, 1000);
        EXPECT_DOUBLE_EQ(actual, 1200);
        EXPECT_EQ(dialogos.textos(), QStringList{"Proceso Terminado"});
    }
}

TEST_P(ImportacionDeExtractos, SinMovimientosDeLaCuentaNadaCambia)
{
    // Three ways of having nothing to import: a movement of another account, a balance with no
    // movement beside it, and a movement dated one day before the window opens.
    const QList<QList<QByteArray>> archivos = {
        {datanet("20240310", "D", "00000000000030000", "1", "123", "01703")},
        {saldoDatanet("20240310", " ", "00000000000030000")},
        // Before the from date.
        {datanet("20240301", "D", "00000000000030000", "1", "123")},
    };
    for (const auto &lineasArchivo : archivos) {
        SCOPED_TRACE(lineasArchivo.front().toStdString());
        dialogos.olvido();
        archivo(lineasArchivo);
        // Values no file here would produce, so a balance written by mistake shows up. The second
        // case matters most, since its file does hold a valid balance.
        anterior = 5;
        actual = 6;
        EXPECT_EQ(importo(pedido(QDate(2024, 3, 2))), FinImportacion::SinMovimientos);
        EXPECT_EQ(dialogos.textos(), QStringList{"No existen Movimientos"});
        EXPECT_EQ(anterior, 5);
        EXPECT_EQ(actual, 6);
        EXPECT_TRUE(lineas().isEmpty());
    }
}

TEST_P(ImportacionDeExtractos, UnCodigoSinMapeoNoDejaNadaDeLaImportacion)
{
    archivo({datanet("20240305", "D", "00000000000001000", "1", "123")});
    ASSERT_EQ(importo(pedido()), FinImportacion::Terminado);
    // Taken after a good import, so the checks below show that a cancelled one leaves the earlier
    // lines and balance as they were, and not merely an empty statement.
    const QStringList antes = lineas();
    const double actualAntes = actual;

    codigoExtracto("XX", QStringLiteral("XX D 0"));
    // Transaction 999 passes the first lookup and gives ZZ, and then fails the second. Transaction
    // 888 already fails the first, so the two cases reach different messages.
    tabla(QStringLiteral("SI791017999"),
          QStringLiteral("ZZ")); // a statement code the account lacks
    struct Caso
    {
        const char *transaccion;
        const char *mensaje;
    };
    const Caso casos[] = {
        {"888", "El Código de Extracto del Archivo 888 No Existe"},
        {"999", "El Código de Extracto ZZ No Existe"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.transaccion);
        dialogos.olvido();
        // The code without an entry comes twice, to show it is reported once. The good records
        // before and after it show that neither what was already processed nor what follows stays
        // written.
        archivo({
            datanet("20240310", "D", "00000000000001000", "2", "123"),
            datanet("20240311", "D", "00000000000001000", "3", c.transaccion),
            datanet("20240312", "D", "00000000000001000", "4", c.transaccion),
            datanet("20240313", "D", "00000000000001000", "5", "045"),
        });
        EXPECT_EQ(importo(pedido(QDate(2024, 3, 6))), FinImportacion::Cancelado);
        EXPECT_EQ(dialogos.textos(),
                  (QStringList{QString::fromUtf8(c.mensaje), "Proceso Cancelado"}))
            << "each missing code named once";
        EXPECT_EQ(lineas(), antes);
        EXPECT_EQ(actual, actualAntes);
    }
}

TEST_P(ImportacionDeExtractos, UnaEscrituraQueFallaDeshaceTodaLaImportacion)
{
    archivo({
        datanet("20240310", "D", "00000000000001000", "1", "123"),
        datanet("20240311", "D", "00000000000001000", "2", "123"),
        datanet("20240312", "D", "00000000000001000", "3", "123"),
    });
    // Every write of the import in turn (a read that fails ends the program instead): the
    // three lines.
    QList<int> escrituras;
    {
        // The limit of 1000 is meant to be beyond the statements this import sends, so nothing
        // fails and the object just records them.
        ConexionQueFalla contador(*ConexionGestion, 1000);
        ASSERT_EQ(importo(pedido()), FinImportacion::Terminado);
        // The failing connection counts statements from 1 and the list from 0, hence the + 1.
        for (int i = 0; i < contador.sentencias().size(); ++i)
            if (contador.sentencias().at(i).startsWith(QLatin1String("INSERT")))
                escrituras << i + 1;
    }
    // Guards the loop below: if the inserts were no longer recognised by their first word, the
    // list would be empty and the loop would pass without trying anything.
    ASSERT_EQ(escrituras.size(), 3);
    // The lines and audits of the counting run are removed so that the next imports start from the
    // same state and their n-th statement is the same insert.
    ASSERT_TRUE(ConexionGestion->Execute(QStringLiteral("DELETE FROM EXTRACTI"), {}));
    ASSERT_TRUE(ConexionGestion->Execute(QStringLiteral("DELETE FROM AUDITA"), {}));
    for (const int n : escrituras) {
        SCOPED_TRACE(n);
        dialogos.olvido();
        anterior = actual = 0;
        {
            // Lives in its own block so that the queries after it run on a working connection.
            ConexionQueFalla falla(*ConexionGestion, n);
            EXPECT_EQ(importo(pedido()), FinImportacion::Cancelado);
            // Confirms that the planned failure did happen. Without it, an import cancelled for
            // another reason would look like a good result.
            ASSERT_TRUE(falla.fallo());
        }
        EXPECT_TRUE(lineas().isEmpty());
        // The audit rows belong to the same transaction as the lines, so those of the lines
        // written before the failure must vanish with them.
        EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE TABLA='EXTRACTI'")), 0);
        EXPECT_EQ(anterior, 0);
        EXPECT_EQ(dialogos.textos().last(), QStringLiteral("Proceso Cancelado"));
    }
}

TEST_P(ImportacionDeExtractos, UnExtractoNoPasaDeSuUltimoNumeroDeRenglon)
{
    ClsExtracti l;
    l.setConexionActiva(*ConexionGestion);
    l.setFecha(kExtracto);
    l.setCuenta(QStringLiteral("BCO1"));
    // Leaves a single number free, 9999, as numbering continues from the highest.
    l.setRNG(QStringLiteral("9998"));
    l.setDH(QStringLiteral("D"));
    ASSERT_TRUE(l.Grabar(QStringLiteral("I")));
    archivo({datanet("20240310", "D", "00000000000001000", "1", "123"),
             datanet("20240311", "D", "00000000000001000", "2", "123")});
    actual = 7;
    // The first movement could take 9999 and the second has no number, so neither is written. The
    // 7 set beforehand shows that the current balance is not touched either.
    EXPECT_EQ(importo(pedido()), FinImportacion::Cancelado);
    EXPECT_EQ(dialogos.textos(),
              (QStringList{"El Extracto no admite más de 9999 renglones.", "Proceso Cancelado"}));
    EXPECT_EQ(lineas().size(), 1);
    EXPECT_EQ(actual, 7);

    archivo({datanet("20240310", "D", "00000000000001000", "1", "123")});
    // The limit itself is usable: one movement fits and takes 9999.
    EXPECT_EQ(importo(pedido()), FinImportacion::Terminado);
    EXPECT_EQ(lineas().last().left(4), QStringLiteral("9999"));
}

TEST_P(ImportacionDeExtractos, LoQueFaltaParaImportarSeDice)
{
    struct Caso
    {
        const char *nombre;
        // Puts the file in the state the case needs. It runs after the old file is removed, so
        // doing nothing means an absent file.
        std::function<void()> prepara;
        // Null stands for the message of a missing or empty file, which is put together below
        // because it includes the path of the test's folder.
        const char *mensaje;
    };
    // A valid record of bank 033, which has no transaction codes, so the refusal is due to the
    // tables and not to the file.
    const QByteArray movimiento =
        datanet("20240310", "D", "00000000000001000", "1", "123", "03302");
    const Caso casos[] = {
        {"absent file", [] {}, nullptr},
        {"empty file", [this] { archivo({}); }, nullptr},
        {"no bank", [&] { archivo({movimiento}); },
         "No se encuentra codificación de Datanet para el banco 033, ni para el banco genérico "
         "000.\r\nIngrese la misma en Opciones, Fondos, Datanet."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        dialogos.olvido();
        QFile::remove(QDir(DirectorioEmpresaActual).filePath(QStringLiteral("DNCTAS.DAT")));
        c.prepara();
        auto p = pedido();
        p.codigo = QStringLiteral("03302");
        // Nada means the import ended before it began: one message says why, and there is no
        // "Proceso Cancelado" after it.
        EXPECT_EQ(importo(p), FinImportacion::Nada);
        const QString mensaje =
            c.mensaje ? QString::fromUtf8(c.mensaje)
                      : QStringLiteral("Archivo ") +
                            QDir(DirectorioEmpresaActual).filePath(QStringLiteral("DNCTAS.DAT")) +
                            QStringLiteral(" inexistente o vacío.");
        EXPECT_EQ(dialogos.textos(), QStringList{mensaje});
        EXPECT_TRUE(lineas().isEmpty());
    }

    // The generic bank "000" stands for any bank without codes of its own.
    tabla(QStringLiteral("SI791000....."), QStringLiteral("Generico"));
    // The bank lookup falls back on 000, so 123 gives CH for bank 033 as well. The second lookup
    // still goes by the account, BCO1, whose codes the fixture loaded.
    tabla(QStringLiteral("SI791000123"), QStringLiteral("CH"));
    archivo({movimiento});
    auto p = pedido();
    p.codigo = QStringLiteral("03302");
    EXPECT_EQ(importo(p), FinImportacion::Terminado);
    EXPECT_EQ(lineas().size(), 1);

    dialogos.olvido();
    // Takes away the codes of the account. The file on disk still holds a movement of 03302 while
    // the request asks for 01702, and yet the message is about the codes: they are checked before
    // the lack of movements is reported.
    ASSERT_TRUE(ConexionGestion->Execute(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE "
                                                        "'SI711%'"),
                                         {}));
    EXPECT_EQ(importo(pedido()), FinImportacion::Nada);
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("No hay registros de códigos de extractos para la "
                                         "cuenta BCO1        \r\nIngrese los mismos desde "
                                         "Opciones, Fondos, Extractos.")});
}

// A line that does not read, of any kind of damage, refuses the whole file: its other lines would
// be written without the damaged one's movement and the statement would not balance. Each such
// line is named with why, and nothing is written.
TEST_P(ImportacionDeExtractos, UnaLineaDanadaRechazaElArchivoYSeNombra)
{
    // Good lines placed before and after the damaged one, to show that neither is written.
    const QByteArray buena1 = datanet("20240310", "D", "00000000000001000", "1", "123");
    const QByteArray buena2 = datanet("20240313", "D", "00000000000003000", "5", "123");
    // Fixed bytes and not random ones at run time, so a failure can be repeated. The loop repeats
    // them up to 55, the length of a movement, so that the length is not what gives the line away:
    // 12, 24, 48, 55.
    QByteArray aleatorios = QByteArray::fromHex("5e07c3a91f00b2d40e8811ff");
    while (aleatorios.size() < 55)
        aleatorios += aleatorios.left(55 - aleatorios.size());
    const struct
    {
        const char *que;
        QByteArray linea;
        // The start of the reason expected after the line number. For the random bytes it is just
        // the first word, since which byte is reported first is not fixed here.
        const char *motivo;
    } casos[] = {
        {"55 random bytes", aleatorios, "tiene "},
        {"a NUL", QByteArray(buena1).replace(30, 1, QByteArray(1, '\0')),
         "tiene un carácter nulo."},
        {"a date that is no day", datanet("20240231", "D", "00000000000001000", "2", "123"),
         "la fecha \"20240231\" no se lee."},
        {"an amount that is no number", datanet("20240311", "D", "0000000000000100x", "3", "123"),
         "el importe \"0000000000000100x\" no se lee."},
        {"a side that is neither D nor C",
         datanet("20240311", "X", "00000000000001000", "3", "123"),
         "el lado (D o C) \"X\" no se lee."},
        {"a balance that is no number",
         registro({{1, "H"}, {2, "01702"}, {7, "20240311"}, {16, "0000000000000x000"}}, 32),
         "el saldo \"0000000000000x000\" no se lee."},
        {"cut short", datanet("20240312", "D", "00000000000002000", "4", "123").left(40),
         "es más corta que su registro (40 de 55 caracteres)."},
        {"one endless line", QByteArray(2000, 'M'), "pasa de 512 caracteres."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.que);
        dialogos.olvido();
        archivo({buena1, c.linea, buena2});
        // Cancelado and not Nada: the file was opened and read before it was refused, so the
        // closing "Proceso Cancelado" is expected as second message.
        EXPECT_EQ(importo(pedido()), FinImportacion::Cancelado);
        EXPECT_TRUE(lineas().isEmpty());
        // Stops before front and back are used, which need a list that is not empty.
        ASSERT_EQ(dialogos.textos().size(), 2) << dialogos.textos().join(u'|').toStdString();
        // Fixes the singular form of the count and the line number, which counts from 1 over the
        // lines of the file, good ones included. Comparing the start leaves room for the detail
        // that may follow the reason.
        EXPECT_TRUE(dialogos.textos().front().startsWith(
            QStringLiteral("El archivo ") +
            QDir(DirectorioEmpresaActual).filePath(QStringLiteral("DNCTAS.DAT")) +
            QStringLiteral(" tiene 1 línea dañada; no se grabó nada de él:\nLínea 2: ") +
            QString::fromUtf8(c.motivo)))
            << dialogos.textos().front().toStdString();
        EXPECT_EQ(dialogos.textos().back(), QStringLiteral("Proceso Cancelado"));
    }

    // Every damaged line is named; the DOS end-of-file mark of the last line is no damage, and
    // the file mended is imported whole.
    dialogos.olvido();
    // The cases are picked by index, the random bytes and the impossible date, so reordering the
    // table means changing these numbers and the texts expected below.
    archivo({buena1, casos[0].linea, casos[2].linea, buena2});
    EXPECT_EQ(importo(pedido()), FinImportacion::Cancelado);
    ASSERT_FALSE(dialogos.textos().isEmpty());
    EXPECT_TRUE(dialogos.textos().front().contains(
        QStringLiteral(" tiene 2 líneas dañadas; no se grabó nada de él:\nLínea 2: tiene ")));
    // The damaged date closes the message, so the lines are named in file order and nothing
    // follows the last one.
    EXPECT_TRUE(dialogos.textos().front().endsWith(
        QStringLiteral("\nLínea 3: la fecha \"20240231\" no se lee.")));
    dialogos.olvido();
    // The mark stands alone on a third line. It is neither counted as damage nor turned into a
    // statement line, which is why two lines are expected.
    archivo({buena1, buena2, "\x1A"});
    ASSERT_EQ(importo(pedido()), FinImportacion::Terminado);
    EXPECT_EQ(lineas().size(), 2);
    EXPECT_EQ(dialogos.textos(), QStringList{"Proceso Terminado"});
}

TEST_P(ImportacionDeExtractos, LaPreparacionYLosControlesAntesDeImportar)
{
    // A three-digit value in this column is offered as the Newnet code and leaves the Datanet code
    // empty.
    inserto(QStringLiteral("UPDATE PLANCTAS SET DATANET = '123' WHERE NROCUENTA = 'BCO1'"), {});
    auto preparada = ImportacionExtracto::PreparoImportacion(kExtracto, QStringLiteral("BCO1"));
    EXPECT_EQ(preparada.newnet, QStringLiteral("123"));
    EXPECT_TRUE(preparada.datanet.isEmpty());
    EXPECT_FALSE(preparada.desde.isValid()) << "a statement without lines: every record";
    EXPECT_EQ(preparada.hasta, kExtracto);

    archivo({datanet("20240320", "D", "00000000000001000", "1", "123")});
    ASSERT_EQ(importo(pedido()), FinImportacion::Terminado);
    // With a line dated 20 March the proposed window opens on the 21st, so importing the same file
    // again does not repeat the movements already there.
    preparada = ImportacionExtracto::PreparoImportacion(kExtracto, QStringLiteral("BCO1"));
    EXPECT_EQ(preparada.ultimaFecha, QDate(2024, 3, 20));
    EXPECT_EQ(preparada.desde, QDate(2024, 3, 21));

    struct Caso
    {
        const char *nombre;
        const char *codigo;
        QDate desde, hasta;
        Dialogos::Respuesta respuesta;
        // The field at fault, with Ninguno when the import may go ahead. A message does not imply
        // a fault: the warning answered Yes also gives Ninguno.
        CampoImportacion campo;
        const char *mensaje;
    };
    // The warning starts at the date of the last line itself: from the 20th it asks, from the 21st
    // it does not. A missing from date raises no complaint of its own, and an upper limit later
    // than the statement is refused, though one equal to it is valid.
    const Caso casos[] = {
        {"ok", "01702", QDate(2024, 3, 21), kExtracto, Dialogos::Respuesta::Si,
         CampoImportacion::Ninguno, nullptr},
        {"no code", " ", QDate(2024, 3, 21), kExtracto, Dialogos::Respuesta::Si,
         CampoImportacion::Codigo, "Falta Código de Banco"},
        {"no to date",
         "01702",
         {},
         {},
         Dialogos::Respuesta::Si,
         CampoImportacion::Hasta,
         "Debe ingresar la Fecha Hasta."},
        {"from after to", "01702", QDate(2024, 3, 25), QDate(2024, 3, 24), Dialogos::Respuesta::Si,
         CampoImportacion::Hasta, "La Fecha Desde no puede ser mayor que la Fecha Hasta."},
        {"after the statement", "01702", QDate(2024, 3, 21), QDate(2024, 4, 1),
         Dialogos::Respuesta::Si, CampoImportacion::Hasta,
         "La Fecha Hasta no puede ser mayor que la Fecha del Extracto."},
        {"lines from the from date, yes", "01702", QDate(2024, 3, 20), kExtracto,
         Dialogos::Respuesta::Si, CampoImportacion::Ninguno,
         "Advertencia! Hay renglones en el Extracto con Fecha mayor o igual a la Fecha "
         "Desde.\r\n¿Desea continuar?"},
        {"lines from the from date, no", "01702", QDate(2024, 3, 1), kExtracto,
         Dialogos::Respuesta::No, CampoImportacion::Desde,
         "Advertencia! Hay renglones en el Extracto con Fecha mayor o igual a la Fecha "
         "Desde.\r\n¿Desea continuar?"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        dialogos.olvido();
        dialogos.respondo(c.respuesta);
        auto p = pedido(c.desde);
        p.codigo = QString::fromLatin1(c.codigo);
        p.hasta = c.hasta;
        // The request built by pedido does not carry the date of the last line, and the warning
        // about existing lines depends on it.
        p.ultimaFecha = preparada.ultimaFecha;
        EXPECT_EQ(ImportacionExtracto::VerificoImportacion(p), c.campo);
        EXPECT_EQ(dialogos.textos(),
                  c.mensaje ? QStringList{QString::fromUtf8(c.mensaje)} : QStringList{});
        // Cases that ask nothing leave their prepared answer unused, and it must not be there for
        // the next case.
        dialogos.sinRespuestas();
    }
}

// Instantiates the suite for the test engines. The record tests above are plain TEST cases and
// need no engine, so they are not part of it.
TMOX_MOTORES_DE_PRUEBA(ImportacionDeExtractos);

} // namespace
