// The supplier novelties on SQLite and PostgreSQL, over a small month of vouchers: by date and
// code, by code and date, from the ledger's rows, by imputation line and the perceptions by
// jurisdiction; the currency each voucher shows, the annulled vouchers, a code without a sign,
// the imputation lines under each voucher and the unbalanced ones alone, the general totals of
// level 9, the confidential suppliers; the same listing read back from the workbook and the PDF.

#include "DatosGenerales.h"
#include "EstacionDePrueba.h"
#include "LibroDeCalculo.h"
#include "ListadosNovedades.h"
#include "PerfilUsuario.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"
#include "TextoDePdf.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <tuple>

#include <gtest/gtest.h>

namespace {

namespace LN = ListadosNovedades;

// An amount column of 12.
QString col(const char *importe = "")
{
    // An empty amount gives twelve blanks, so a missing figure still holds its column and the ones
    // after it stay in place. rightJustified pads but does not cut: "1210,00" gets five blanks
    // before it, while a text longer than 12 would push the rest of the line to the right.
    return QString::fromLatin1(importe).rightJustified(12);
}

// A total's label padded to 83, the width of everything left of the four amounts. It stands at
// namespace level because VariantesDeInstalacion adds its own columns; the first test has a lambda
// that also joins the amounts.
QString total83(const char *rotulo)
{
    return QString::fromLatin1(rotulo).leftJustified(83);
}

// A line as the text file keeps it: without the blanks of the empty columns at its end.
QString sinCola(const QString &linea)
{
    // Only the expected lines go through here. They are built at full width, and the comparison is
    // by whole line, so without the cut a row whose last amounts are empty would never match the
    // file. A line of nothing but blanks becomes an empty string.
    qsizetype n = linea.size();
    while (n > 0 && linea.at(n - 1) == QLatin1Char(' '))
        --n;
    return linea.left(n);
}

// The title centred on 132 columns.
QString centrado(const QString &titulo)
{
    // The division is between integers, so with an odd remainder the spare blank falls on the
    // right. "Novedades por Imputaciones-Fecha" has 32 characters and gets (132 - 32) / 2 = 50
    // blanks before it.
    return QString((132 - titulo.size()) / 2, QLatin1Char(' ')) + titulo;
}

// Every test starts from the same five vouchers of March 2026, written by SetUp into the test's
// database, and asks for listings with pedido() and listo(). The listing also reads the globals
// DatosGenerales and PerfilUsuario, so the fixture sets them to known values and keeps copies to
// put back. The expected totals of the whole file come from these rows: changing one amount here
// means redoing them in the cases below.
class ListadosNovedadesDeProveedores : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        // The base goes first because the rows below need the connection and tables it prepares.
        EstacionDePrueba::SetUp();
        // A skip or a fatal assertion inside the base only leaves the base's own function; control
        // comes back here. Without this check the inserts would go on against a database that was
        // not made ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The copies are taken after the base's SetUp, so what it wrote in the globals is part of
        // what TearDown restores.
        m_datos = DatosGenerales;
        m_perfil = PerfilUsuario;
        // From here on the settings that change the listing are fixed: two decimals give
        // "1210,00", and an empty NMOD gives the common layout. The tests of installation variants
        // and of confidentiality set NMOD themselves.
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.PAIS.clear();
        DatosGenerales.NMOD.clear();
        DatosGenerales.ImpProv = QStringLiteral("T");
        DatosGenerales.EstructuraProveedores.clear();
        DatosGenerales.NombreEmpresa = QStringLiteral("EMPRESA DE PRUEBA");
        PerfilUsuario.clear();
        // The sign decides the column of a voucher's amount in types F and C: '+' goes to the
        // credits, '-' to the debits. A perception of a '-' code is shown as negative. XX has no
        // sign, and its voucher 0001-00000126 must not appear even though the request names the
        // code.
        codigo("FA", "Factura", "FP", '+');
        codigo("NC", "Nota Credito", "CP", '-');
        codigo("XX", "Sin Signo", "FP", ' ');
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,AUXILIAR1) VALUES "
                               "('0000001','PROVEEDOR UNO','0'),('0000002','PROVEEDOR DOS','5'),"
                               "('9900001','OCASIONAL','0')"));
        // The key is a table prefix followed by the code: "SI431" and "1101" give the name CAJA,
        // "SI441" and "CC1" give ADMINISTRACION. Only jurisdiction 01 gets a row here, so the
        // perception of jurisdiction 99 below has no name to show.
        filaTablas(QStringLiteral("SI03101"), QStringLiteral("BUENOS AIRES"));
        filaTablas(QStringLiteral("SI4311101"), QStringLiteral("CAJA"));
        filaTablas(QStringLiteral("SI4312101"), QStringLiteral("PROVEEDORES"));
        filaTablas(QStringLiteral("SI441CC1"), QStringLiteral("ADMINISTRACION"));
        // A local invoice whose imputations balance, a foreign credit note whose do not, an
        // annulled invoice, one of a code without a sign, one of an occasional supplier.
        comprobante("0000001", "000100000001", "FA", "000100000123", 6, 'L', 1210, 12.10);
        // The accounting day is the 6th for the first two vouchers and the 7th for the rest, which
        // gives two date groups. In type F the credits of the general total are 1210 + 300 + 100 =
        // 1610, the foreign note adds 50 to the foreign debits, and with both currencies the
        // foreign credits are 12.10 + 3 + 1 = 16.10.
        comprobante("0000002", "000100000002", "NC", "000100000124", 6, 'E', 5000, 50, -1);
        comprobante("0000001", "000100000003", "FA", "000100000125", 7, 'L', 300, 3);
        ejecuto(QStringLiteral("UPDATE CTAPROCOMP SET FECANULACION=FECCONTAB WHERE "
                               "NROINTERNO='000100000003'"));
        // The amounts 999 and 9.99 are not in any expected total, so if this voucher were let in,
        // the general total would show it.
        comprobante("0000001", "000100000004", "XX", "000100000126", 7, 'L', 999, 9.99);
        // The supplier's own name is OCASIONAL, but the listing must print the name kept in the
        // voucher, CLIENTE DE PASO. This voucher has no imputations, which tells "without
        // imputations" apart from "unbalanced".
        comprobante("9900001", "000100000005", "FA", "000100000127", 7, 'L', 100, 1);
        // The three lines of the first invoice close: debits 1000 + 210 against a credit of 1210.
        // The second line has a blank cost centre, to try the group that gets no centre total.
        imputacion("0000001", "000100000001", "FA", "001", "1101", "CC1", 'D', 1000, 10);
        imputacion("0000001", "000100000001", "FA", "002", "1101", "", 'D', 210, 2.10);
        imputacion("0000001", "000100000001", "FA", "003", "2101", "CC1", 'H', 1210, 12.10);
        // A single debit with nothing against it leaves the credit note unbalanced, and the next
        // line does the same for the annulled invoice. Those two are what the listing of
        // unbalanced vouchers must find.
        imputacion("0000002", "000100000002", "NC", "001", "1101", "CC1", 'D', 5000, 50);
        imputacion("0000001", "000100000003", "FA", "001", "1101", "CC1", 'D', 300, 3);
        // The amounts are stored positive. The listing turns the credit note's into -20, so the
        // total of the date is 50 - 20 = 30, while the summary by jurisdiction shows only the 50
        // of BUENOS AIRES.
        percepcion("0000001", "000100000001", "FA", "01", 50);
        percepcion("0000002", "000100000002", "NC", "99", 20);
    }
    void TearDown() override
    {
        // The globals outlive the test, so an NMOD or a profile left by one would change the
        // listings of the next. They are put back before the base's TearDown, in the reverse order
        // of SetUp.
        DatosGenerales = m_datos;
        PerfilUsuario = m_perfil;
        EstacionDePrueba::TearDown();
    }
    // A voucher code: description, class and the sign at character 60.
    void codigo(const char *codigo, const char *descripcion, const char *clase, char signo)
    {
        // The row is a fixed-position record, so each piece must keep its width: description in
        // characters 1 to 15, class in 16 and 17, sign at index 59. leftJustified does not cut,
        // and a description of more than 15 characters would make the text longer and move what
        // follows.
        QString f(100, QLatin1Char(' '));
        f.replace(0, 15, QString::fromLatin1(descripcion).leftJustified(15));
        f.replace(15, 2, QLatin1String(clase));
        f[59] = QLatin1Char(signo);
        filaTablas(QStringLiteral("SI121") + QLatin1String(codigo), f);
    }
    // Only the accounting day is given. The issue date is the day before and the due date falls a
    // month after the issue: day 6 gives 06/03, 05/03 and 05/04. So the day must be 2 or more, or
    // the dates made from dia - 1 are not valid. The three differ on purpose, to show which date
    // each listing groups by and which it prints.
    void comprobante(const char *proveedor, const char *interno, const char *codigo,
                     const char *nroReal, int dia, char moneda, double ml, double me, int signo = 1)
    {
        // The name CLIENTE DE PASO goes into all the vouchers, and only the occasional supplier's
        // lines may show it. The concept carries a line break so that the workbook test can see it
        // come out as one line, "COMPRA DE MARZO". A failed ASSERT leaves only this helper, but
        // Google Test does not run the test body after a fatal failure in SetUp.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,NROREAL,LETRA,"
                           "FECCONTAB,FECEMISION,FECVENC,RAZSOCIAL,MONEDAORIG,TOTALML,TOTALME,"
                           "SIGNO,SIGNOSALDO,CONCEPTO) VALUES (?,?,?,?,'A',?,?,?,'CLIENTE DE PASO',"
                           "?,?,?,?,1,?)"),
            QVariantList{QString::fromLatin1(proveedor), QString::fromLatin1(interno),
                         QString::fromLatin1(codigo), QString::fromLatin1(nroReal),
                         QDate(2026, 3, dia), QDate(2026, 3, dia - 1), QDate(2026, 4, dia - 1),
                         QString(QLatin1Char(moneda)), ml, me, signo,
                         QStringLiteral("COMPRA\r\nDE MARZO")}));
    }
    // The side, 'D' or 'H', chooses debit or credit in the listing by imputation, whatever the
    // sign of the voucher's code. An empty centro is stored as it comes.
    void imputacion(const char *proveedor, const char *interno, const char *codigo,
                    const char *renglon, const char *cuenta, const char *centro, char dh, double ml,
                    double me)
    {
        // The concept is made from the line number, "LINEA 001" and so on, so it works as a
        // marker: a listing that must not print imputation lines is checked by looking for
        // "LINEA". The business area is not set here; the first test fills it with an UPDATE.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO IMPUTAC (PROVEEDOR,NROINTERNO,CODIGO,RENGLON,IMPUTACION,"
                           "CCOSTOS,DH,IMPORTEML,IMPORTEME,CONCEPTO) VALUES (?,?,?,?,?,?,?,?,?,?)"),
            QVariantList{QString::fromLatin1(proveedor), QString::fromLatin1(interno),
                         QString::fromLatin1(codigo), QString::fromLatin1(renglon),
                         QString::fromLatin1(cuenta), QString::fromLatin1(centro),
                         QString(QLatin1Char(dh)), ml, me,
                         QString(QStringLiteral("LINEA ") + QLatin1String(renglon))}));
    }
    // The importe goes in without sign and the foreign amount is zero. The minus of a credit note
    // comes from its code when it is listed.
    void percepcion(const char *proveedor, const char *interno, const char *codigo,
                    const char *jurisdiccion, double importe)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTAPROPERCEP (PROVEEDOR,NROINTERNO,CODIGO,JURISDICCION,"
                           "IMPORTEML,IMPORTEME) VALUES (?,?,?,?,?,0)"),
            QVariantList{QString::fromLatin1(proveedor), QString::fromLatin1(interno),
                         QString::fromLatin1(codigo), QString::fromLatin1(jurisdiccion), importe}));
    }
    // The base request: all of March and the three codes, XX included, so its absence from a
    // listing is due to the missing sign and not to the filter. The other fields keep their
    // defaults, and each test changes just the ones it is about.
    static LN::Pedido pedido(const char *tipo)
    {
        LN::Pedido p;
        p.tipo = QLatin1String(tipo);
        p.desde = QDate(2026, 3, 1);
        p.hasta = QDate(2026, 3, 31);
        p.codigos = QStringList{QStringLiteral("FA"), QStringLiteral("NC"), QStringLiteral("XX")};
        p.leyendaCodigos = QStringLiteral("Todos");
        return p;
    }
    // The listing into a text file: its lines, none when it left no file.
    QStringList listo(const LN::Pedido &p, bool &impreso, const std::function<bool()> &cancelo = {},
                      const std::function<void(RegistroListado &)> &pagino = {})
    {
        // All the text listings of a test share this path. The old file is removed first, because
        // otherwise a request that prints nothing would be judged by the lines of the one before
        // it.
        const QString ruta = m_carpeta.filePath(QStringLiteral("novedades.txt"));
        QFile::remove(ruta);
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = ruta;
        r.Fecha = QStringLiteral("31/03/2026");
        RutinasImpresion::AbroListado(r);
        // The page settings are changed after AbroListado, on the listing already opened, and
        // before the first line is printed.
        if (pagino)
            pagino(r);
        impreso = LN::Imprimo(r, p, cancelo);
        QFile f(ruta);
        // A file that cannot be opened gives a list with no elements. An existing but empty file
        // would give one empty string, because split keeps empty parts, so isEmpty() on the result
        // really means that no file was left.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    }
    // For requests that must print something: the result is checked here, so the tests can go
    // straight to the lines. EXPECT is used because a function that returns a value cannot hold a
    // fatal ASSERT.
    QStringList listo(const LN::Pedido &p)
    {
        bool impreso = false;
        QStringList l = listo(p, impreso);
        EXPECT_TRUE(impreso);
        return l;
    }

    // The word struct is needed: the global variable has the same name as its type and hides it,
    // so without it the name would mean the variable.
    struct DatosGenerales m_datos;
    QString m_perfil;
    // Each test gets its own fixture object, so the folder is new each time and is deleted with
    // its files when the object goes.
    QTemporaryDir m_carpeta;
};

// A voucher line of types F and C: the left part padded to 83, then the four amounts.
QString lineaComprobante(const QString &izquierda, const char *debeML, const char *haberML,
                         const char *debeME, const char *haberME)
{
    // The order is debit and credit in local currency, then debit and credit in foreign currency.
    // 83 plus four columns of 12 make 131, the length of the dashed rule.
    return izquierda.leftJustified(83) + col(debeML) + col(haberML) + col(debeME) + col(haberME);
}

// The text stops where the internal number begins, because one test needs the number alone and
// another needs it followed by the voucher it applies to. The dates are those of issue and due
// date, 05/03 and 05/04; the accounting date, 06/03, is seen only in the totals.
const char *const kFacturaUno =
    "0000001 PROVEEDOR UNO           05/03/26 05/04/26 A 0001-00000123 ";
const char *const kNotaDos = "0000002 PROVEEDOR DOS           05/03/26 05/04/26 A 0001-00000124 ";

// An imputation line under its voucher, without its amounts.
QString lineaImputacion(const char *cuenta, const char *nombre, const char *centro,
                        const char *nombreCentro)
{
    // The pieces add up to the same 83 as a voucher's left part: 9 + 12 + 1 + 28 + 1 + 12 + 1 +
    // 19. That puts the amounts of the imputations right under those of the voucher.
    return QString(9, QLatin1Char(' ')) + QString::fromLatin1(cuenta).leftJustified(12) +
           QLatin1Char(' ') + QString::fromLatin1(nombre).leftJustified(28) + QLatin1Char(' ') +
           QString::fromLatin1(centro).leftJustified(12) + QLatin1Char(' ') +
           QString::fromLatin1(nombreCentro).leftJustified(19);
}

// The left part of an imputation line of type I.
const QString kNovedadLinea2 = QStringLiteral(
    "LINEA 002                0000001 PROVEEDOR UNO           05/03/2026 A 0001-00000123");
// This line and the credit note's first line share account 1101 and centre CC1, so they fall in
// one group and its totals mix currencies: 1000,00 local and 50,00 foreign.
const QString kNovedadLinea1Factura = QStringLiteral(
    "LINEA 001                0000001 PROVEEDOR UNO           05/03/2026 A 0001-00000123");
const QString kNovedadLinea1Nota = QStringLiteral(
    "LINEA 001                0000002 PROVEEDOR DOS           05/03/2026 A 0001-00000124");
const QString kNovedadLinea3 = QStringLiteral(
    "LINEA 003                0000001 PROVEEDOR UNO           05/03/2026 A 0001-00000123");

// The numbers are the last eight digits of the internal number, "00000001" for 000100000001. In
// the detailed listing a second one follows, the head it applies to: "00000002 00000001" for the
// note, and "00000000" for the invoice, which is a head itself.
QString conNumero(const char *izquierda, const char *numeros)
{
    return QString::fromLatin1(izquierda) + QLatin1String(numeros);
}

// Each case is a request with the lines it must give, over the same data. Two additions come
// first: ledger rows for the detailed listings, and a business area for the orders that group by
// it. In the ledger the note belongs to supplier 0000001 and is in local currency, so the detailed
// cases expect it under PROVEEDOR UNO with 5000,00 in the local debits, unlike the plain ones.
TEST_P(ListadosNovedadesDeProveedores, CadaTipoListaSusLineasYTotales)
{
    // The ledger: the invoice's head row and the credit note applied to it.
    for (const auto &[aplicado, codigo, total, signo] :
         {std::tuple{"000000000000", "FA", 1210.0, 1},
          std::tuple{"000100000002", "NC", 5000.0, -1}})
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROINTERNO,NROREAL,LETRA,FECCONTAB,FECEMISION,FECVENC,MONEDAORIG,"
                           "TOTALML,TOTALME,SIGNO,SIGNOSALDO) VALUES ('0000001','000100000001',"
                           "'FA',?,?,?,?,'A',?,?,?,'L',?,0,?,1)"),
            QVariantList{QString::fromLatin1(aplicado), QString::fromLatin1(codigo),
                         QString::fromLatin1(std::strcmp(codigo, "FA") == 0 ? "000100000001"
                                                                            : "000100000002"),
                         QString::fromLatin1(std::strcmp(codigo, "FA") == 0 ? "000100000123"
                                                                            : "000100000124"),
                         QDate(2026, 3, 6), QDate(2026, 3, 5), QDate(2026, 4, 5), total, signo}));
    // A business area on the first line of each voucher, a blank one on the others.
    ejecuto(QStringLiteral(
        "UPDATE IMPUTAC SET ANEGOCIO=CASE WHEN RENGLON='001' THEN 'AN1' ELSE '' END"));
    // As long as a full line, 83 + 4 x 12 = 131. It also stays whole through sinCola, since it has
    // no blanks at its end.
    const QString raya(131, QLatin1Char('-'));
    // The return type is written out so that the sum becomes a QString inside the lambda. Where
    // Qt's string builder is on, a deduced type would be an expression that refers to temporaries
    // already gone.
    const auto total = [](const char *rotulo, const char *a, const char *b, const char *c,
                          const char *d) -> QString {
        return QString::fromLatin1(rotulo).leftJustified(83) + col(a) + col(b) + col(c) + col(d);
    };
    // These three helpers take the request by value and return the changed copy, so they can be
    // used inside the table. Currency "2" fills both pairs of columns; without it, each voucher
    // fills only the pair of its own currency.
    const auto conMoneda = [](LN::Pedido p, const char *moneda) {
        p.moneda = QLatin1String(moneda);
        return p;
    };
    // Each level drops the finest detail left. In type F, level 2 has no voucher lines, 3 has no
    // code totals either, and 4 keeps the general total alone. In type I, level 3 keeps centre and
    // account, and 4 the account.
    const auto conNivel = [](LN::Pedido p, int nivel) {
        p.nivel = nivel;
        return p;
    };
    const auto conOrden = [](LN::Pedido p, const char *orden) {
        p.orden = QLatin1String(orden);
        return p;
    };
    // Detailed requests read the ledger, CTAPRO, instead of the vouchers. Voucher 00000005 has no
    // row there, so it must be missing from the result.
    LN::Pedido detallado = pedido("F");
    detallado.detallado = true;
    LN::Pedido detalladoC = pedido("C");
    detalladoC.detallado = true;
    LN::Pedido nivel9 = pedido("F");
    nivel9.nivel = 9;
    LN::Pedido nivel9I = pedido("I");
    nivel9I.nivel = 9;
    LN::Pedido nivel9P = pedido("P");
    nivel9P.nivel = 9;
    LN::Pedido conLineas = pedido("F");
    conLineas.listaImputaciones = true;
    // Copied after listaImputaciones was set, so this request has both switches on. It must keep
    // the credit note and the annulled invoice, and drop the invoice that closes as well as the
    // voucher with no imputations.
    LN::Pedido desbalanceados = conLineas;
    desbalanceados.sinBalanceo = true;
    // A case compares in one of two ways. With entero the expected lines must be the whole body,
    // so one line too many fails; the last member defaults to false, and cases that omit it only
    // ask for their lines in that order, with others allowed in between.
    const struct
    {
        const char *caso;
        LN::Pedido pedido;
        QStringList enOrden; // whole lines, in this order
        QStringList nunca;   // texts on no line
        // The lines are the whole body, from the first of them to the end of the file.
        bool entero = false;
    } casos[] = {
        {"fecha-codigo en su moneda: la factura local, la nota extranjera, la anulada",
         pedido("F"),
         {lineaComprobante(conNumero(kFacturaUno, "00000001"), "", "1210,00", "", ""), raya,
          total(" TOTAL CODIGO FA Factura", "", "1210,00", "", ""), raya,
          lineaComprobante(conNumero(kNotaDos, "00000002"), "", "", "50,00", ""), raya,
          total(" TOTAL CODIGO NC Nota Credito", "", "", "50,00", ""), raya,
          total(" TOTAL FECHA 06/03/2026", "", "1210,00", "50,00", ""), raya,
          lineaComprobante(QStringLiteral("0000001 PROVEEDOR UNO           06/03/26 06/04/26 A "
                                          "0001-00000125 00000003"),
                           "", "300,00", "", ""),
          lineaComprobante(
              QStringLiteral(
                  "9900001 CLIENTE DE PASO         06/03/26 06/04/26 A 0001-00000127 00000005"),
              "", "100,00", "", ""),
          raya, total(" TOTAL CODIGO FA Factura", "", "400,00", "", ""), raya,
          total(" TOTAL FECHA 07/03/2026", "", "400,00", "", ""), raya,
          total(" TOTAL GENERAL", "", "1610,00", "50,00", ""), raya},
         {QStringLiteral("0001-00000126"), QStringLiteral("LINEA")},
         true},
        {"nivel 2: los totales de codigo y fecha, sin raya antes",
         conNivel(pedido("F"), 2),
         {total(" TOTAL CODIGO FA Factura", "", "1210,00", "", ""), raya,
          total(" TOTAL CODIGO NC Nota Credito", "", "", "50,00", ""), raya,
          total(" TOTAL FECHA 06/03/2026", "", "1210,00", "50,00", ""), raya,
          total(" TOTAL CODIGO FA Factura", "", "400,00", "", ""), raya,
          total(" TOTAL FECHA 07/03/2026", "", "400,00", "", ""), raya,
          total(" TOTAL GENERAL", "", "1610,00", "50,00", ""), raya},
         {},
         true},
        {"nivel 3: solo los de fecha",
         conNivel(pedido("F"), 3),
         {total(" TOTAL FECHA 06/03/2026", "", "1210,00", "50,00", ""), raya,
          total(" TOTAL FECHA 07/03/2026", "", "400,00", "", ""), raya,
          total(" TOTAL GENERAL", "", "1610,00", "50,00", ""), raya},
         {},
         true},
        {"nivel 4: solo el general",
         conNivel(pedido("F"), 4),
         {total(" TOTAL GENERAL", "", "1610,00", "50,00", ""), raya},
         {},
         true},
        {"ambas monedas",
         conMoneda(pedido("F"), "2"),
         {lineaComprobante(conNumero(kFacturaUno, "00000001"), "", "1210,00", "", "12,10"),
          lineaComprobante(conNumero(kNotaDos, "00000002"), "5000,00", "", "50,00", ""),
          total(" TOTAL GENERAL", "5000,00", "1610,00", "50,00", "16,10")},
         {}},
        {"codigo-fecha",
         pedido("C"),
         {lineaComprobante(conNumero(kFacturaUno, "00000001"), "", "1210,00", "", ""), raya,
          total(" TOTAL FECHA 06/03/2026", "", "1210,00", "", ""), raya,
          lineaComprobante(QStringLiteral("0000001 PROVEEDOR UNO           06/03/26 06/04/26 A "
                                          "0001-00000125 00000003"),
                           "", "300,00", "", ""),
          lineaComprobante(
              QStringLiteral(
                  "9900001 CLIENTE DE PASO         06/03/26 06/04/26 A 0001-00000127 00000005"),
              "", "100,00", "", ""),
          raya, total(" TOTAL FECHA 07/03/2026", "", "400,00", "", ""), raya,
          total(" TOTAL CODIGO FA Factura", "", "1610,00", "", ""), raya,
          lineaComprobante(conNumero(kNotaDos, "00000002"), "", "", "50,00", ""), raya,
          total(" TOTAL FECHA 06/03/2026", "", "", "50,00", ""), raya,
          total(" TOTAL CODIGO NC Nota Credito", "", "", "50,00", ""), raya,
          total(" TOTAL GENERAL", "", "1610,00", "50,00", ""), raya},
         {},
         true},
        {"detallado por codigo y fecha",
         detalladoC,
         {lineaComprobante(conNumero(kFacturaUno, "00000001 00000000"), "", "1210,00", "", ""),
          raya, total(" TOTAL FECHA 06/03/2026", "", "1210,00", "", ""), raya,
          total(" TOTAL CODIGO FA Factura", "", "1210,00", "", ""), raya,
          lineaComprobante(conNumero(kNotaDos, "00000002 00000001")
                               .replace("0000002 PROVEEDOR DOS ", "0000001 PROVEEDOR UNO "),
                           "5000,00", "", "", ""),
          raya, total(" TOTAL FECHA 06/03/2026", "5000,00", "", "", ""), raya,
          total(" TOTAL CODIGO NC Nota Credito", "5000,00", "", "", ""), raya,
          total(" TOTAL GENERAL", "5000,00", "1210,00", "", ""), raya},
         {},
         true},
        {"detallado: la cabeza y la nota aplicada a ella",
         detallado,
         {QStringLiteral(
              "Provdor Razon Social            Fec.Emi. Fec.Vto. Comprobante     Numero   "
              "Aplicado     Debitos    Creditos     Debitos    Creditos"),
          lineaComprobante(conNumero(kFacturaUno, "00000001 00000000"), "", "1210,00", "", ""),
          lineaComprobante(conNumero(kNotaDos, "00000002 00000001")
                               .replace("0000002 PROVEEDOR DOS ", "0000001 PROVEEDOR UNO "),
                           "5000,00", "", "", ""),
          total(" TOTAL GENERAL", "5000,00", "1210,00", "", "")},
         {QStringLiteral("00000005")}},
        {"imputaciones bajo cada comprobante",
         conLineas,
         {lineaComprobante(conNumero(kFacturaUno, "00000001"), "", "1210,00", "", ""), QString(),
          lineaImputacion("1101", "CAJA", "CC1", "ADMINISTRACION") + col("1000,00") + col() +
              col("10,00") + col(),
          lineaImputacion("1101", "CAJA", "", "") + col("210,00") + col() + col("2,10") + col(),
          lineaImputacion("2101", "PROVEEDORES", "CC1", "ADMINISTRACION") + col() + col("1210,00") +
              col() + col("12,10"),
          QString(80, QLatin1Char(' ')) +
              QStringLiteral("    =========== =========== =========== ==========="),
          QString(76, QLatin1Char(' ')) + QStringLiteral("TOTAL  ") + col("1210,00") +
              col("1210,00") + col("12,10") + col("12,10"),
          QString(),
          // A voucher without imputations has no such block.
          lineaComprobante(
              QStringLiteral(
                  "9900001 CLIENTE DE PASO         06/03/26 06/04/26 A 0001-00000127 00000005"),
              "", "100,00", "", ""),
          raya},
         {}},
        {"sin balanceo: solo los comprobantes cuyas imputaciones no cierran",
         desbalanceados,
         {lineaComprobante(conNumero(kNotaDos, "00000002"), "", "", "50,00", ""),
          lineaComprobante(QStringLiteral("0000001 PROVEEDOR UNO           06/03/26 06/04/26 A "
                                          "0001-00000125 00000003"),
                           "", "300,00", "", ""),
          total(" TOTAL GENERAL", "", "300,00", "50,00", "")},
         // Balanced, and without imputations at all.
         {QStringLiteral("0001-00000123"), QStringLiteral("0001-00000127")}},
        {"imputaciones: sin anuladas, centro en blanco sin total propio",
         pedido("I"),
         {QStringLiteral("1101                      06/03/2026 "),
          lineaComprobante(kNovedadLinea2, "210,00", "", "", ""), raya,
          total(" TOTAL FECHA 06/03/2026", "210,00", "", "", ""), raya,
          QStringLiteral("1101         CC1          06/03/2026 "),
          lineaComprobante(kNovedadLinea1Factura, "1000,00", "", "", ""),
          lineaComprobante(kNovedadLinea1Nota, "", "", "50,00", ""), raya,
          total(" TOTAL FECHA 06/03/2026", "1000,00", "", "50,00", ""), raya,
          total(" TOTAL CENTRO DE COSTOS CC1 ADMINISTRACION", "1000,00", "", "50,00", ""), raya,
          total(" TOTAL IMPUTACION 1101 CAJA", "1210,00", "", "50,00", ""), raya,
          QStringLiteral("2101         CC1          06/03/2026 "),
          lineaComprobante(kNovedadLinea3, "", "1210,00", "", ""), raya,
          total(" TOTAL FECHA 06/03/2026", "", "1210,00", "", ""), raya,
          total(" TOTAL CENTRO DE COSTOS CC1 ADMINISTRACION", "", "1210,00", "", ""), raya,
          total(" TOTAL IMPUTACION 2101 PROVEEDORES", "", "1210,00", "", ""), raya,
          total(" TOTAL GENERAL", "1210,00", "1210,00", "50,00", ""), raya},
         {QStringLiteral("0001-00000125"), QStringLiteral("TOTAL CENTRO DE COSTOS  ")},
         true},
        {"imputaciones por imputacion y area de negocio",
         conOrden(pedido("I"), "M"),
         {QStringLiteral("1101                      06/03/2026 "),
          lineaComprobante(kNovedadLinea2, "210,00", "", "", ""), raya,
          total(" TOTAL FECHA 06/03/2026", "210,00", "", "", ""), raya,
          QStringLiteral("1101         AN1          06/03/2026 "),
          lineaComprobante(kNovedadLinea1Factura, "1000,00", "", "", ""),
          lineaComprobante(kNovedadLinea1Nota, "", "", "50,00", ""), raya,
          total(" TOTAL FECHA 06/03/2026", "1000,00", "", "50,00", ""), raya,
          total(" TOTAL AREA DE NEGOCIO AN1", "1000,00", "", "50,00", ""), raya,
          total(" TOTAL IMPUTACION 1101 CAJA", "1210,00", "", "50,00", ""), raya,
          QStringLiteral("2101                      06/03/2026 "),
          lineaComprobante(kNovedadLinea3, "", "1210,00", "", ""), raya,
          total(" TOTAL FECHA 06/03/2026", "", "1210,00", "", ""), raya,
          total(" TOTAL IMPUTACION 2101 PROVEEDORES", "", "1210,00", "", ""), raya,
          total(" TOTAL GENERAL", "1210,00", "1210,00", "50,00", ""), raya},
         {QStringLiteral("CENTRO DE COSTOS")},
         true},
        {"imputaciones por area de negocio e imputacion, el area en blanco sin total",
         conOrden(pedido("I"), "A"),
         {QStringLiteral("Desde-Hasta Area Negocio:  - zzzzzzzzzzzz"),
          QStringLiteral("Area Negocio Imputacion    Fec.Cont").leftJustified(87) +
              QStringLiteral("--- MONEDA LOCAL ---    --- MONEDA EXTR. ---"),
          QStringLiteral("             1101         06/03/2026 "),
          total(" TOTAL IMPUTACION 1101 CAJA", "210,00", "", "", ""),
          total(" TOTAL IMPUTACION 2101 PROVEEDORES", "", "1210,00", "", ""), raya,
          QStringLiteral("AN1          1101         06/03/2026 "),
          total(" TOTAL IMPUTACION 1101 CAJA", "1000,00", "", "50,00", ""), raya,
          total(" TOTAL AREA DE NEGOCIO AN1", "1000,00", "", "50,00", ""), raya,
          total(" TOTAL GENERAL", "1210,00", "1210,00", "50,00", "")},
         {QStringLiteral("Desde-Hasta Centro Costos"), QStringLiteral("TOTAL AREA DE NEGOCIO  ")}},
        {"percepciones por jurisdiccion, la desconocida en blanco y fuera del resumen",
         pedido("P"),
         {QStringLiteral("0000001 PROVEEDOR UNO                  FA 05/03/26  A 0001-00000123 "
                         "BUENOS AIRES             ") +
              col("50,00"),
          QStringLiteral("0000002 PROVEEDOR DOS                  NC 05/03/26  A 0001-00000124      "
                         "                    ") +
              col("-20,00"),
          raya, QStringLiteral(" TOTAL FECHA 06/03/2026").leftJustified(93) + col("30,00"), raya,
          QString(68, QLatin1Char(' ')) + QStringLiteral("BUENOS AIRES").leftJustified(25) +
              col("50,00"),
          raya},
         {QStringLiteral("TOTAL GENERAL")},
         true},
        {"nivel 9: solo el total general",
         nivel9,
         {total(" TOTAL GENERAL", "", "1610,00", "50,00", ""), raya},
         {QStringLiteral("0001-00000"), QStringLiteral("TOTAL CODIGO"),
          QStringLiteral("TOTAL FECHA")}},
        {"imputaciones nivel 3: centro e imputacion",
         conNivel(pedido("I"), 3),
         {total(" TOTAL CENTRO DE COSTOS CC1 ADMINISTRACION", "1000,00", "", "50,00", ""), raya,
          total(" TOTAL IMPUTACION 1101 CAJA", "1210,00", "", "50,00", ""), raya,
          total(" TOTAL CENTRO DE COSTOS CC1 ADMINISTRACION", "", "1210,00", "", ""), raya,
          total(" TOTAL IMPUTACION 2101 PROVEEDORES", "", "1210,00", "", ""), raya,
          total(" TOTAL GENERAL", "1210,00", "1210,00", "50,00", ""), raya},
         {},
         true},
        {"imputaciones nivel 4: solo la imputacion",
         conNivel(pedido("I"), 4),
         {total(" TOTAL IMPUTACION 1101 CAJA", "1210,00", "", "50,00", ""), raya,
          total(" TOTAL IMPUTACION 2101 PROVEEDORES", "", "1210,00", "", ""), raya,
          total(" TOTAL GENERAL", "1210,00", "1210,00", "50,00", ""), raya},
         {},
         true},
        {"nivel 9 de imputaciones",
         nivel9I,
         {total(" TOTAL GENERAL", "1210,00", "1210,00", "50,00", "")},
         {QStringLiteral("0001-00000"), QStringLiteral("TOTAL IMPUTACION"),
          QStringLiteral("TOTAL FECHA")}},
        {"nivel 9 de percepciones: solo el resumen",
         nivel9P,
         {QString(68, QLatin1Char(' ')) + QStringLiteral("BUENOS AIRES").leftJustified(25) +
          col("50,00")},
         {QStringLiteral("0001-00000"), QStringLiteral("TOTAL")}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const QStringList lineas = listo(c.pedido);
        const QString todo = lineas.join(QLatin1Char('\n'));
        if (c.entero) {
            QStringList esperadas;
            for (const QString &l : c.enOrden)
                esperadas << sinCola(l);
            // The body starts at the first line equal to the first one expected, which skips the
            // page heading without having to describe it. A missing first line gives -1, and the
            // ASSERT stops there, since nothing useful can be compared afterwards.
            const qsizetype inicio = lineas.indexOf(esperadas.value(0));
            ASSERT_GE(inicio, 0) << todo.toStdString();
            QStringList cuerpo = lineas.mid(inicio);
            // The file ends in a line break, so the split leaves at least one empty string at the
            // end. Blank lines there are not part of the listing and would spoil an exact
            // comparison.
            while (!cuerpo.isEmpty() && cuerpo.constLast().trimmed().isEmpty())
                cuerpo.removeLast();
            EXPECT_EQ(cuerpo, esperadas) << todo.toStdString();
        }
        // The search goes on after each line found, so a repeated text must really be there as
        // many times as it is expected: each dashed rule uses up one of the file's. When a line is
        // missing the position stays put, and the lines after it are still checked.
        qsizetype desde = 0;
        for (const QString &esperada : c.enOrden) {
            const qsizetype hallada = lineas.indexOf(sinCola(esperada), desde);
            EXPECT_GE(hallada, 0) << "falta [" << esperada.toStdString() << "]\n"
                                  << todo.toStdString();
            if (hallada >= 0)
                desde = hallada + 1;
        }
        // These are looked for as pieces of the whole text, not as full lines. That is how "TOTAL
        // CENTRO DE COSTOS  ", with two blanks at the end, catches a total printed for an empty
        // centre.
        for (const QString &ausente : c.nunca)
            EXPECT_FALSE(todo.contains(ausente)) << ausente.toStdString() << "\n"
                                                 << todo.toStdString();
    }
}

TEST_P(ListadosNovedadesDeProveedores, EncabezadosYFiltrosDeCadaTipo)
{
    LN::Pedido i = pedido("I");
    i.desdeCuenta = QStringLiteral("1101");
    i.hastaCuenta = QStringLiteral("11");
    i.orden = QStringLiteral("C");
    const QStringList lineas = listo(i);
    const QStringList esperadas{
        QStringLiteral("EMPRESA DE PRUEBA"),
        QStringLiteral("Fecha : 31/03/2026").leftJustified(116) + QStringLiteral("Hoja Nro:    1"),
        centrado(QStringLiteral("Novedades por Imputaciones-Fecha")),
        QStringLiteral("Desde-Hasta Proveedor :  - zzzzzzz"),
        QStringLiteral("Desde-Hasta Fecha     : 01/03/2026 - 31/03/2026"),
        QStringLiteral("Codigos de Movimiento : Todos"),
        QStringLiteral("Desde-Hasta Imputacion: 1101 - 11zzzzzzzzzz"),
        QStringLiteral("Desde-Hasta Centro Costos:  - zzzzzzzzzzzz"),
        QStringLiteral("Costos       Imputacion    Fec.Cont").leftJustified(87) +
            QStringLiteral("--- MONEDA LOCAL ---    --- MONEDA EXTR. ---"),
        // The account range leaves out 2101; the centre comes first.
        QStringLiteral("CC1          1101         06/03/2026 ")};
    // Here the lines may come in any order, but each must match a whole line of the file, apart
    // from the blanks at its end.
    for (const QString &l : esperadas)
        EXPECT_TRUE(lineas.contains(sinCola(l))) << l.toStdString() << "\n"
                                                 << lineas.join(QLatin1Char('\n')).toStdString();
    // Account 2101 has a line in the data, so its absence from details and totals alike shows that
    // the range was applied.
    EXPECT_FALSE(lineas.join(QLatin1Char('\n')).contains(QStringLiteral("2101")));
}

TEST_P(ListadosNovedadesDeProveedores, VariantesDeInstalacion)
{
    ejecuto(QStringLiteral("UPDATE CTAPROCOMP SET XFILLER='peli1   resto' WHERE "
                           "NROINTERNO='000100000001'"));
    // The film is in the first 8 characters as stored, leading blanks included; a settlement
    // longer than its column is cut to it.
    ejecuto(QStringLiteral("UPDATE CTAPROCOMP SET XFILLER='   PELI1XYZ' WHERE "
                           "NROINTERNO='000100000005'"));
    // The text has 30 characters and the column shows 23, up to "0123456789A". With the blank
    // before it that makes 24, the room of the two foreign columns it replaces. The case also
    // checks that "0123456789AB" is nowhere, so one character more would fail.
    ejecuto(QStringLiteral("UPDATE CTAPROCOMP SET XFILLER='LIQUIDACION 0123456789ABCDEFGH' "
                           "WHERE NROINTERNO='000100000002'"));
    // The film asked for in capitals must also find "peli1" in small letters. It picks vouchers 1
    // and 5, whose credits are 1210 + 100 = 1310.
    LN::Pedido pelicula = pedido("F");
    pelicula.pelicula = QStringLiteral("PELI1");
    const struct
    {
        const char *nmod;
        LN::Pedido pedido;
        QStringList lineas;
        QStringList nunca;
    } casos[] = {
        {"TUGA",
         pedido("F"),
         {QString(87, QLatin1Char(' ')) + QStringLiteral("--- MONEDA LOCAL ---"),
          QStringLiteral(
              "Provdor Razon Social            Fec.Emi. Fec.Vto. Comprobante     Numero  "
              "              Debitos    Creditos Liquidacion"),
          conNumero(kFacturaUno, "00000001").leftJustified(83) + col() + col("1210,00") +
              QStringLiteral(" peli1   resto"),
          conNumero(kNotaDos, "00000002").leftJustified(83) + col() + col() +
              QStringLiteral(" LIQUIDACION 0123456789A")},
         {QStringLiteral("0123456789AB")}},
        {"BILT",
         pedido("I"),
         {QStringLiteral("Cabeza      Aplicado     Provdor Razon Social             Fec.Emi.  "
                         "Comprobante         Debitos    Creditos     Debitos    Creditos"),
          QStringLiteral("00100000001              0000001 PROVEEDOR UNO           05/03/2026 A "
                         "0001-00000123")
                  .leftJustified(83) +
              col("210,00") + col() + col() + col()},
         {QStringLiteral("LINEA 00")}},
        {"GUXO",
         pelicula,
         {centrado(QStringLiteral("Novedades por Fecha-Código - Pelicula : PELI1")),
          conNumero("9900001 CLIENTE DE PASO         06/03/26 06/04/26 A 0001-00000127 ",
                    "00000005")
                  .leftJustified(83) +
              col() + col("100,00") + col() + col(),
          total83(" TOTAL GENERAL") + col() + col("1310,00") + col() + col()},
         {QStringLiteral("0001-00000124"), QStringLiteral("0001-00000126")}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nmod);
        // Set anew for each case, and the fixture's TearDown puts back the value from before the
        // test.
        DatosGenerales.NMOD = QLatin1String(c.nmod);
        const QStringList lineas = listo(c.pedido);
        const QString todo = lineas.join(QLatin1Char('\n'));
        for (const QString &l : c.lineas)
            EXPECT_TRUE(lineas.contains(sinCola(l))) << l.toStdString() << "\n"
                                                     << todo.toStdString();
        for (const QString &ausente : c.nunca)
            EXPECT_FALSE(todo.contains(ausente)) << ausente.toStdString();
    }
}

TEST_P(ListadosNovedadesDeProveedores, ElNivelDeConfidencialidadOcultaAlProveedorEnLosCuatro)
{
    // Under KEMA a user of level 0 does not see the supplier of level 5, nor his amounts, in
    // any of the four ways, the perceptions included.
    DatosGenerales.NMOD = QStringLiteral("KEMA");
    // The two profiles used here differ only in the ninth character, 0 and 5, which is the level
    // compared with the supplier's.
    PerfilUsuario = QStringLiteral("000000000");
    for (const char *t : {"F", "C", "I", "P"}) {
        SCOPED_TRACE(t);
        const QString todo = listo(pedido(t)).join(QLatin1Char('\n'));
        // The visible supplier is checked too; otherwise a listing with no suppliers at all would
        // pass the check that follows.
        EXPECT_TRUE(todo.contains(QStringLiteral("PROVEEDOR UNO")));
        EXPECT_FALSE(todo.contains(QStringLiteral("PROVEEDOR DOS"))) << todo.toStdString();
    }
    // A level equal to the supplier's is enough to see him. The perceptions are the type used to
    // prove it.
    PerfilUsuario = QStringLiteral("000000005");
    EXPECT_TRUE(
        listo(pedido("P")).join(QLatin1Char('\n')).contains(QStringLiteral("PROVEEDOR DOS")));
}

// When nothing is printed, both signs must agree: Imprimo returns false and no file is left
// behind.
TEST_P(ListadosNovedadesDeProveedores, SinFilasNoQuedaSalida)
{
    LN::Pedido vacio = pedido("F");
    vacio.desde = vacio.hasta = QDate(2026, 4, 1);
    LN::Pedido sinCodigos = pedido("I");
    // An empty list of codes means no vouchers, not all of them.
    sinCodigos.codigos.clear();
    LN::Pedido soloSinSigno = pedido("P");
    soloSinSigno.codigos = QStringList{QStringLiteral("XX")};
    // The one invoice of the 6th balances its imputations.
    LN::Pedido balanceados = pedido("C");
    // Up to the 6th, the only FA voucher is the one with debits of 1000 + 210 and a credit of
    // 1210. The listing of unbalanced vouchers drops it and is left with nothing; the annulled
    // invoice, which does not close, is of the 7th.
    balanceados.codigos = QStringList{QStringLiteral("FA")};
    balanceados.hasta = QDate(2026, 3, 6);
    balanceados.listaImputaciones = balanceados.sinBalanceo = true;
    for (const LN::Pedido &nada : {vacio, sinCodigos, soloSinSigno, balanceados}) {
        SCOPED_TRACE(nada.tipo.toStdString());
        // It starts as true so that the false checked below can only come from the listing.
        bool impreso = true;
        EXPECT_TRUE(listo(nada, impreso).isEmpty());
        EXPECT_FALSE(impreso);
    }
    // A listing stopped at its second row is discarded, its first lines too.
    int filas = 0;
    bool impreso = true;
    // The counter is raised each time the listing asks whether to stop, and the second answer is
    // yes. That it ends at exactly 2 shows that the question is not asked again after the
    // cancellation.
    EXPECT_TRUE(listo(pedido("F"), impreso, [&filas] { return ++filas == 2; }).isEmpty());
    EXPECT_FALSE(impreso);
    EXPECT_EQ(filas, 2);
}

TEST_P(ListadosNovedadesDeProveedores, UnaHojaNuevaRepiteElEncabezadoSinLosFiltros)
{
    // Counts by the beginning of the line, so the dates, page number or columns that follow need
    // not be written out.
    const auto cuenta = [](const QStringList &lineas, const QString &texto) {
        return std::count_if(lineas.begin(), lineas.end(),
                             [&texto](const QString &l) { return l.startsWith(texto); });
    };
    const QString columnas = QStringLiteral("Provdor Razon Social");
    const QString filtro = QStringLiteral("Desde-Hasta Fecha");
    // Pages of 24 lines hold the head and a few rows: the listing takes several.
    bool impreso = false;
    const QStringList todas =
        listo(pedido("F"), impreso, {}, [](RegistroListado &r) { r.Lineas = 24; });
    ASSERT_TRUE(impreso);
    // The column titles are printed once on each page, so their count is the number of pages. The
    // company name must match it, while the filters appear only on the first page.
    const auto hojas = cuenta(todas, columnas);
    EXPECT_GE(hojas, 2) << todas.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(cuenta(todas, QStringLiteral("EMPRESA DE PRUEBA")), hojas);
    EXPECT_EQ(cuenta(todas, filtro), 1);
    EXPECT_TRUE(todas.contains(sinCola(QStringLiteral("Fecha : 31/03/2026").leftJustified(116) +
                                      QStringLiteral("Hoja Nro:    2"))));
    EXPECT_TRUE(todas.join(QLatin1Char('\n')).contains(QStringLiteral(" TOTAL GENERAL")));
    // Stopped at the last page asked for, the pages printed stay.
    const QStringList primera = listo(pedido("F"), impreso, {}, [](RegistroListado &r) {
        r.Lineas = 24;
        r.HastaHoja = 1;
    });
    // Stopping at the last page asked for counts as printed and keeps the file, unlike a
    // cancellation, which discards it. The missing general total shows that the listing did not go
    // on to its end.
    EXPECT_TRUE(impreso);
    EXPECT_EQ(cuenta(primera, columnas), 1);
    EXPECT_EQ(cuenta(primera, filtro), 1);
    EXPECT_FALSE(primera.join(QLatin1Char('\n')).contains(QStringLiteral("TOTAL GENERAL")));
    ASSERT_FALSE(primera.isEmpty());
    // Limiting the pages must not change what is printed on the first one: its first 20 lines are
    // the same as in the full listing.
    EXPECT_EQ(primera.mid(0, 20), todas.mid(0, 20));
}

TEST_P(ListadosNovedadesDeProveedores, ElLibroLlevaTitulosTextosYNumerosEnSusCeldas)
{
    // VersionExcel is a global that the fixture does not keep, so the guard holds the old value
    // and restores it on any way out, a failed ASSERT included.
    const auto excel = qScopeGuard([version = VersionExcel] { VersionExcel = version; });
    VersionExcel = 5;
    // Prints one type to a workbook and reads its first sheet back. The cells come out through a
    // reference because ASSERT needs a function that returns void; a failure in here leaves the
    // cells empty and ends only the lambda.
    const auto hoja = [this](const LN::Pedido &p, LibroDeCalculo::Celdas &celdas) {
        const QString ruta = m_carpeta.filePath(QStringLiteral("novedades%1.xlsx").arg(p.tipo));
        // The path is not put in the listing, as it is for the text file. It is given as the
        // answer to the file dialog, so it must be ready before AbroListado.
        dialogos.respondoArchivo(ruta);
        RegistroListado r;
        r.Destino = QStringLiteral("E");
        r.Fecha = QStringLiteral("31/03/2026");
        RutinasImpresion::AbroListado(r);
        ASSERT_FALSE(r.Cancelado);
        ASSERT_TRUE(LN::Imprimo(r, p));
        LibroDeCalculo libro;
        ASSERT_TRUE(libro.abro(ruta)) << libro.error().toStdString();
        ASSERT_TRUE(libro.leoHoja(libro.hojas().value(0), celdas));
    };
    // The first row whose cell in that column has the given text, or an empty list. A short row is
    // no problem: value() past the end gives an invalid QVariant, which reads as empty text.
    const auto fila = [](const LibroDeCalculo::Celdas &celdas, int columna, const QString &valor) {
        for (const QList<QVariant> &f : celdas)
            if (f.value(columna).toString() == valor)
                return f;
        return QList<QVariant>{};
    };
    struct Celda
    {
        int columna;
        // The type matters as much as the value: a double asks for a numeric cell, a string for
        // text, and an empty QString for a cell with nothing in it, like the name of the unknown
        // jurisdiction.
        QVariant valor;
    };
    // A row is found by the text of one key column and then only the listed cells are checked. The
    // workbook carries the full internal number, 000100000002, and the accounting date, where the
    // text listing has eight digits and the other two dates.
    const struct
    {
        const char *tipo;
        int columnaClave;
        QString clave;
        std::vector<Celda> celdas;
    } casos[] = {
        {"F",
         0,
         QStringLiteral("Proveedor"),
         {{1, QStringLiteral("Razon Social")},
          {9, QStringLiteral("Numero Interno")},
          {13, QStringLiteral("Creditos M.E.")}}},
        {"F",
         9,
         QStringLiteral("000100000002"),
         {{0, QStringLiteral("0000002")},
          {2, QStringLiteral("06/03/2026")},
          {6, QStringLiteral("Nota Credito")},
          {8, QStringLiteral("0001-00000124")},
          {12, 50.0}}},
        {"F", 0, QStringLiteral("TOTAL GENERAL"), {{11, 1610.0}, {12, 50.0}}},
        {"I",
         0,
         QStringLiteral("Imputacion"),
         {{2, QStringLiteral("Centro Costos")},
          {18, QStringLiteral("Concepto")},
          {19, QStringLiteral("Concepto Movimiento")}}},
        {"I",
         18,
         QStringLiteral("LINEA 003"),
         {{0, QStringLiteral("2101")},
          {1, QStringLiteral("PROVEEDORES")},
          {3, QStringLiteral("ADMINISTRACION")},
          {15, 1210.0},
          {19, QStringLiteral("COMPRA DE MARZO")}}},
        {"I", 0, QStringLiteral("TOTAL IMPUTACION 1101 CAJA"), {{14, 1210.0}, {16, 50.0}}},
        {"P", 0, QStringLiteral("Proveedor"), {{10, QStringLiteral("Importe Percibido")}}},
        {"P", 0, QStringLiteral("0000002"), {{9, QString()}, {10, -20.0}}},
        {"P", 0, QStringLiteral("TOTAL FECHA 06/03/2026"), {{10, 30.0}}},
        {"P", 9, QStringLiteral("BUENOS AIRES"), {{10, 50.0}}},
    };
    // Each type is printed once and its cells are kept for the other cases of the same type.
    std::map<QString, LibroDeCalculo::Celdas> hojas;
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.clave.toStdString());
        const QString tipo = QLatin1String(c.tipo);
        if (!hojas.contains(tipo))
            hoja(pedido(c.tipo), hojas[tipo]);
        const QList<QVariant> f = fila(hojas[tipo], c.columnaClave, c.clave);
        // This also stops the test when hoja() failed, since its cells are then empty and no row
        // can be found.
        ASSERT_FALSE(f.isEmpty());
        for (const Celda &celda : c.celdas) {
            // An amount written as the text "50,00" would look right on the sheet but could not be
            // added up there, so first both sides must be numbers or both must not be.
            EXPECT_EQ(f.value(celda.columna).typeId() == QMetaType::Double,
                      celda.valor.typeId() == QMetaType::Double)
                << celda.columna;
            if (celda.valor.typeId() == QMetaType::Double)
                EXPECT_DOUBLE_EQ(f.value(celda.columna).toDouble(), celda.valor.toDouble());
            else
                EXPECT_EQ(f.value(celda.columna).toString(), celda.valor.toString())
                    << celda.columna;
        }
    }
}

TEST_P(ListadosNovedadesDeProveedores, ElPdfMuestraHastaLaUltimaColumna)
{
    const QString carpeta =
        definoPdfAutomatico(QStringLiteral("Listados PDF"), {{62, QStringLiteral("L")}});
    bool impreso = false;
    LN::Pedido p = pedido("F");
    // Both currencies are asked for so that the last column has something in it: with each voucher
    // in its own currency, the foreign credits would be empty and a page cut at the right would go
    // unnoticed.
    p.moneda = QStringLiteral("2");
    const QString texto = ListadoEnPdf(
        carpeta, [&p](RegistroListado &r) { return LN::Imprimo(r, p); }, impreso);
    // Without a printed listing there is no text to look at, so the test ends here instead of
    // failing three more times. The accent in the title below also checks that it can be read back
    // from the PDF.
    ASSERT_TRUE(impreso);
    EXPECT_TRUE(texto.contains(QStringLiteral("Novedades por Fecha-Código")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("--- MONEDA EXTR. ---"))) << texto.toStdString();
    // The foreign credit of the general total is the last column of the page.
    EXPECT_TRUE(texto.contains(QStringLiteral("16,10"))) << texto.toStdString();
}

// The tests are written with TEST_P, so they run only through an instantiation that gives them
// their parameters. This one does it for the whole fixture, once for each engine.
TMOX_MOTORES_DE_PRUEBA(ListadosNovedadesDeProveedores);

} // namespace
