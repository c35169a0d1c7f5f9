// Printing authorisations by number range, the expiry warning, the fiscal barcode and the
// fiscal-kind combo, on SQLite and on PostgreSQL.

#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "DatosGeneralesDePrueba.h"
#include "EmpresaDePrueba.h"
#include "Recordset.h"
#include "RutinasDorselAutorizaciones.h"

#include <gtest/gtest.h>

namespace {

using namespace RutinasDorsel;

const QString kArgentina;

// Fixture for the tests that need a database. A test seeds rows in TABLAS with the helpers, calls
// a routine, and then checks its outputs in cai and vencimiento and the messages recorded in
// dialogos. Both kinds of check matter, because several routines report a problem through a
// message while still returning true.
class Autorizaciones : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        // The base runs first because the rows below go through ConexionGestion. A skip or fatal
        // failure inside the base SetUp only leaves that function, so it has to be asked for here
        // before touching the database.
        EmpresaDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        LimpioDatosGenerales();
        // The barcode tests expect this tax number as 30712345671, without the leading blanks and
        // the dashes.
        fila(QStringLiteral("SI00104"), QStringLiteral("  30-71234567-1"));
        // Movement code F1. Columns 1-15 hold the description, 16-17 the kind FC, and 29-30 the 01
        // that follows the tax number in the expected barcodes. The padding is what keeps those
        // columns in place.
        fila(QStringLiteral("SI121F1"), QStringLiteral("FACTURA A").leftJustified(15) +
                                            QStringLiteral("FC") + QString(11, QLatin1Char(' ')) +
                                            QStringLiteral("01"));
        // Movement code R1 stops after its kind and has nothing in columns 29-30. It serves as the
        // movement that exists but gets no barcode.
        fila(QStringLiteral("SI121R1"),
             QStringLiteral("RECIBO").leftJustified(15) + QStringLiteral("RC"));
    }

    void TearDown() override
    {
        LimpioDatosGenerales();
        EmpresaDePrueba::TearDown();
    }

    // Takes plain text for both values, since the quoting is done here with Comillas. Callers pass
    // the whole key, prefix included.
    void fila(const QString &clave, const QString &funcion)
    {
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (") +
                ConexionGestion->Comillas(clave) + QLatin1Char(',') +
                ConexionGestion->Comillas(funcion) + QLatin1Char(')'));
    }

    // Stores one number range. The key is SI271 plus kind, four-digit branch, letter and a
    // sequence digit, as in FC0001A2. The value is positional: from in columns 1-8, to in 11-18,
    // the code in 21-40 and the expiry from 41. leftJustified pads but does not cut, so a code
    // longer than 20 characters would push the expiry out of its column.
    void autorizacion(const QString &clave, const QString &desde, const QString &hasta,
                      const QString &cai, const QString &vencimiento)
    {
        fila(QStringLiteral("SI271") + clave, desde + QStringLiteral("  ") + hasta +
                                                  QStringLiteral("  ") + cai.leftJustified(20) +
                                                  vencimiento);
    }

    // Positions 55 (vouchers numbered by the system, "N" on pre-printed forms), 60 ("Numeración
    // Unica") and 65 ("Auto-Impresor") of the general data, stored and loaded.
    void datosGenerales(QChar numeracionUnica, QChar autoImpresor,
                        QChar numeraElSistema = QLatin1Char('S'))
    {
        // Blank-filled to 70 characters so the three positions exist before they are written.
        // Indexes count from zero, so position 55 is f[54].
        QString f(70, QLatin1Char(' '));
        f[54] = numeraElSistema;
        f[59] = numeracionUnica;
        f[64] = autoImpresor;
        GraboDatosGenerales(QStringLiteral("06"), f);
    }

    // Two adjoining ranges of branch 0001, letter A, with different codes and the same expiry. The
    // code returned therefore tells which row matched: 20 or 50 falls in the first, 150 in the
    // second, and 250 in neither.
    void dosRangos()
    {
        autorizacion(QStringLiteral("FC0001A1"), QStringLiteral("00000001"),
                     QStringLiteral("00000100"), QStringLiteral("11111111111111"),
                     QStringLiteral("31/12/2024"));
        autorizacion(QStringLiteral("FC0001A2"), QStringLiteral("00000101"),
                     QStringLiteral("00000200"), QStringLiteral("12345678901234"),
                     QStringLiteral("31/12/2024"));
    }

    // Fixes the arguments the tests do not vary. With cai and vencimiento left empty the code
    // comes from the stored ranges; a cai given by the caller is used in their place. The number
    // may come as 0001-00000150 or as 000100000150.
    QString barras(const QString &numero, const QDate &fecha, const QString &cai = {},
                   const QString &vencimiento = {}, const QString &codigo = QStringLiteral("F1"),
                   const QString &pais = kArgentina, const QString &letra = QStringLiteral("A"))
    {
        return ArmoCodigoBarrasFiscal(codigo, letra, numero, fecha, QStringLiteral("1234567"), 1500,
                                      1, QStringLiteral("L"), QStringLiteral("L"), cai, vencimiento,
                                      pais, {});
    }

    // Outputs shared by the calls of one test. They keep their contents between calls, so an
    // emptiness check after a successful search also proves that the routine cleared them.
    QString cai, vencimiento;
};

TEST_P(Autorizaciones, ElRangoQueContieneElNumeroDaCodigoYVencimiento)
{
    dosRangos();
    // The twelve digits are branch 0001 and number 00000150, which lies between 101 and 200, so
    // the second row must win.
    EXPECT_TRUE(BuscoCAIComprobante(QStringLiteral("FC"), QStringLiteral("000100000150"),
                                    QStringLiteral("A"), cai, vencimiento, QDate(2024, 12, 31),
                                    false, kArgentina));
    EXPECT_EQ(cai, QStringLiteral("12345678901234"));
    EXPECT_EQ(vencimiento, QStringLiteral("31/12/2024"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "an expiry on the issue date is valid";

    // One day past the expiry. The search still succeeds and fills both outputs; the expiry only
    // adds a message, so a caller can't detect it from the return value.
    EXPECT_TRUE(BuscoCAIComprobante(QStringLiteral("FC"), QStringLiteral("000100000150"),
                                    QStringLiteral("A"), cai, vencimiento, QDate(2025, 1, 1), false,
                                    kArgentina));
    EXPECT_EQ(cai, QStringLiteral("12345678901234"));
    // ASSERT rather than EXPECT, because the next lines index element 0 and the test must stop if
    // nothing was recorded.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Fecha de Vencimiento del C.A.I. Vencida para el Comprobante FC A "
                             "0001-00000150."));
    EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("CAI y Vencimiento"));
    // Forgets the recorded message so that the count after the next call covers that call alone.
    dialogos.olvido();

    // Rows of the kind but no range for the number: found, with empty outs; with an issue date
    // the missing expiry is shown.
    EXPECT_TRUE(BuscoCAIComprobante(QStringLiteral("FC"), QStringLiteral("000100000250"),
                                    QStringLiteral("A"), cai, vencimiento, QDate(2024, 6, 1), false,
                                    kArgentina));
    EXPECT_TRUE(cai.isEmpty());
    EXPECT_TRUE(vencimiento.isEmpty());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.startsWith(
        QStringLiteral("Fecha de Vencimiento del C.A.I. Inexistente para el Comprobante ")));
}

TEST_P(Autorizaciones, SinFilasSucursalInternaOPaisSinAutorizacionesNoHayCodigo)
{
    dosRangos();
    // Gives branch 8888 a range that does contain number 50, so its failure below comes from the
    // branch and not from a missing row.
    autorizacion(QStringLiteral("FC8888A1"), QStringLiteral("00000001"), QStringLiteral("00000100"),
                 QStringLiteral("9"), QStringLiteral("31/12/2030"));
    // Each case breaks one condition: a branch without rows, branch 8888, a country without
    // authorisations, an empty number, and a credit note without rows of its own while shared
    // numbering is not set.
    const struct
    {
        const char *tipo;
        const char *numero;
        const char *pais;
    } casos[] = {{"FC", "000200000050", ""},
                 {"FC", "888800000050", ""},
                 {"FC", "000100000050", "Z"},
                 {"FC", "", ""},
                 {"NC", "000100000050", ""}};
    for (const auto &c : casos) {
        // Stale text from an earlier voucher. A failed search has to erase it, otherwise the old
        // code could be printed on the new voucher.
        cai = QStringLiteral("viejo");
        EXPECT_FALSE(BuscoCAIComprobante(QString::fromLatin1(c.tipo), QString::fromLatin1(c.numero),
                                         QStringLiteral("A"), cai, vencimiento, {}, false,
                                         QString::fromLatin1(c.pais)))
            << c.tipo << c.numero << c.pais;
        EXPECT_TRUE(cai.isEmpty());
    }
}

TEST_P(Autorizaciones, LasNotasUsanLasDeFacturasConNumeracionUnicaYElFiltroDeAutoImpresor)
{
    dosRangos();
    // Shared numbering on, self-printer off. There are no NC rows, so the credit note can only get
    // its code from the FC range 1-100.
    datosGenerales(QLatin1Char('S'), QLatin1Char(' '));
    EXPECT_TRUE(BuscoCAIComprobante(QStringLiteral("NC"), QStringLiteral("000100000020"),
                                    QStringLiteral("A"), cai, vencimiento, {}, false, kArgentina));
    EXPECT_EQ(cai, QStringLiteral("11111111111111"));
    // Same number and an existing range, but the flag before the country is now true, which
    // demands a self-printer. The search is refused and the output emptied.
    EXPECT_FALSE(BuscoCAIComprobante(QStringLiteral("FC"), QStringLiteral("000100000020"),
                                     QStringLiteral("A"), cai, vencimiento, {}, true, kArgentina))
        << "not a self-printer";
    EXPECT_TRUE(cai.isEmpty());
    // Both ranges have expired by this issue date, yet the result is 6 with no question asked,
    // because the company is not a self-printer. The searches above pass a null issue date, which
    // skips the expiry message too.
    EXPECT_EQ(ControloVencimientoCAI(QStringLiteral("0001"), QDate(2030, 1, 1), kArgentina), 6);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Autorizaciones, ValenLosInterruptoresDelRegistroNoLosDeLaFila)
{
    dosRangos();
    // An expired range in a branch of its own, used for the warning and for the timbrado, so
    // neither mixes with the ranges of branch 0001.
    autorizacion(QStringLiteral("FC0101A1"), QStringLiteral("00000001"), QStringLiteral("00000100"),
                 QStringLiteral("T1"), QStringLiteral("31/12/2020"));
    // With NC rows present as well, the code found for a credit note shows which kind was
    // searched: 22222222222222 for its own rows, 11111111111111 for the invoices'.
    autorizacion(QStringLiteral("NC0001A1"), QStringLiteral("00000001"), QStringLiteral("00000100"),
                 QStringLiteral("22222222222222"), QStringLiteral("31/12/2024"));
    // The stored row and the working values of the record that the routines must follow: the
    // loader's correction of a self-printer on pre-printed forms, and the changes a form makes
    // for one voucher.
    const struct
    {
        const char *caso;
        char unica, autoImpresor, numeraElSistema;
        const char *unicaDelComprobante, *autoImpresorDelComprobante; // empty: as loaded
        bool autoImpresorEfectivo;
        const char *caiDeLaNota;
    } casos[] = {
        {"self-printer", ' ', 'S', 'S', "", "", true, "22222222222222"},
        {"pre-printed forms", ' ', 'S', 'N', "", "", false, "22222222222222"},
        {"changed for the voucher", ' ', 'N', 'S', "S", "S", true, "11111111111111"},
        {"restored for the voucher", 'S', 'S', 'S', "N", "N", false, "22222222222222"},
    };
    for (const auto &c : casos) {
        // Each case clears and reloads the general data, so values written straight into the
        // record by the previous case do not carry over.
        LimpioDatosGenerales();
        datosGenerales(QLatin1Char(c.unica), QLatin1Char(c.autoImpresor),
                       QLatin1Char(c.numeraElSistema));
        // Applied after loading, because loading sets these same fields. An empty string in the
        // table leaves the loaded value alone.
        if (*c.unicaDelComprobante)
            DatosGenerales.VariosUnica = QString::fromLatin1(c.unicaDelComprobante);
        if (*c.autoImpresorDelComprobante)
            DatosGenerales.Autoimpresor = QString::fromLatin1(c.autoImpresorDelComprobante);
        dialogos.olvido();

        EXPECT_EQ(BuscoCAIComprobante(QStringLiteral("FC"), QStringLiteral("000100000020"),
                                      QStringLiteral("A"), cai, vencimiento, {}, true, kArgentina),
                  c.autoImpresorEfectivo)
            << c.caso;
        EXPECT_EQ(cai, c.autoImpresorEfectivo ? QStringLiteral("11111111111111") : QString())
            << c.caso;
        // Only a self-printer is warned of the expired range of branch 0101.
        dialogos.respondo(Dialogos::Respuesta::No);
        EXPECT_EQ(ControloVencimientoCAI(QStringLiteral("0101"), QDate(2024, 6, 1), kArgentina),
                  c.autoImpresorEfectivo ? 7 : 6)
            << c.caso;
        EXPECT_EQ(dialogos.mostrados().size(), c.autoImpresorEfectivo ? 1 : 0) << c.caso;
        // A Paraguayan company that does not print its vouchers looks its timbrado up.
        QString timbrado;
        BuscoTimbrado(QStringLiteral("FC"), QStringLiteral("010100000050"), QStringLiteral("A"),
                      timbrado, vencimiento, QStringLiteral("0101"), QStringLiteral("P"));
        EXPECT_EQ(timbrado, c.autoImpresorEfectivo ? QString() : QStringLiteral("T1")) << c.caso;
        // Credit notes numbered with the invoices use the invoices' authorisations.
        EXPECT_TRUE(BuscoCAIComprobante(QStringLiteral("NC"), QStringLiteral("000100000020"),
                                        QStringLiteral("A"), cai, vencimiento, {}, false,
                                        kArgentina))
            << c.caso;
        EXPECT_EQ(cai, QString::fromLatin1(c.caiDeLaNota)) << c.caso;
    }
}

TEST_P(Autorizaciones, LaListaAbiertaSoloFallaVacia)
{
    const QString lista =
        QStringLiteral("SELECT CLAVE,FUNCION FROM TABLAS WHERE CLAVE LIKE 'SI271%' ORDER BY CLAVE");
    // Read before any row exists, so the recordset is empty, the one situation in which this
    // search returns false. The list is read again after the rows are inserted.
    Recordset rst = LecturaDe(*ConexionGestion, lista);
    EXPECT_FALSE(BuscoCAIEnLista(QStringLiteral("FC"), QStringLiteral("000100000150"),
                                 QStringLiteral("A"), cai, vencimiento, rst));
    dosRangos();
    rst = LecturaDe(*ConexionGestion, lista);
    // Hands the list over with its cursor away from the first row.
    rst.MoveLast();
    EXPECT_TRUE(BuscoCAIEnLista(QStringLiteral("FC"), QStringLiteral("000100000150"),
                                QStringLiteral("A"), cai, vencimiento, rst));
    EXPECT_EQ(cai, QStringLiteral("12345678901234"));
    // Letter B matches no row, but the list has rows, so the result is true with both outputs
    // emptied. Callers must look at cai, not just at the return value.
    EXPECT_TRUE(BuscoCAIEnLista(QStringLiteral("FC"), QStringLiteral("000100000150"),
                                QStringLiteral("B"), cai, vencimiento, rst));
    EXPECT_TRUE(cai.isEmpty());
    EXPECT_TRUE(vencimiento.isEmpty());
}

TEST_P(Autorizaciones, ElTimbradoParaguayoDeUnaEmpresaQueNoImprime)
{
    autorizacion(QStringLiteral("FC0101A1"), QStringLiteral("00000001"), QStringLiteral("00000100"),
                 QStringLiteral("T1"), QStringLiteral("31/12/2024"));
    autorizacion(QStringLiteral("FC0101A2"), QStringLiteral("00000101"), QStringLiteral("00000200"),
                 QStringLiteral("T2"), QStringLiteral("31/12/2025"));
    QString timbrado;
    // Number 50 of branch 0101 lies in 1-100, so the first row gives T1.
    BuscoTimbrado(QStringLiteral("FC"), QStringLiteral("010100000050"), QStringLiteral("A"),
                  timbrado, vencimiento, QStringLiteral("0101"), QStringLiteral("P"));
    EXPECT_EQ(timbrado, QStringLiteral("T1"));
    // Must be emptied before searching again, since a timbrado already filled is kept, as the YA
    // case further down shows.
    timbrado.clear();
    BuscoTimbrado(QStringLiteral("FC"), QString(), QStringLiteral("A"), timbrado, vencimiento,
                  QStringLiteral("0101"), QStringLiteral("P"));
    EXPECT_EQ(timbrado, QStringLiteral("T2")) << "without a number the last row remains";
    EXPECT_EQ(vencimiento, QStringLiteral("31/12/2025"));
    timbrado = QStringLiteral("YA");
    BuscoTimbrado(QStringLiteral("FC"), QString(), QStringLiteral("A"), timbrado, vencimiento,
                  QStringLiteral("0101"), QStringLiteral("P"));
    EXPECT_EQ(timbrado, QStringLiteral("YA"));
    timbrado.clear();
    // Same voucher that gave T1, with another country: the routine does nothing and timbrado stays
    // empty.
    BuscoTimbrado(QStringLiteral("FC"), QStringLiteral("010100000050"), QStringLiteral("A"),
                  timbrado, vencimiento, QStringLiteral("0101"), kArgentina);
    EXPECT_TRUE(timbrado.isEmpty());
}

TEST_P(Autorizaciones, AvisaLasAutorizacionesVencidasDeLaSucursal)
{
    // The self-printer setting is needed for the check to ask anything at all.
    datosGenerales(QLatin1Char(' '), QLatin1Char('S'));
    dosRangos();
    // Expires one day after the issue date used below, so it must not be warned of. The next row
    // expired long before but belongs to branch 0002, and must be ignored as well.
    autorizacion(QStringLiteral("NC0001A1"), QStringLiteral("00000001"), QStringLiteral("00000100"),
                 QStringLiteral("5"), QStringLiteral("01/01/2025"));
    autorizacion(QStringLiteral("FC0002B1"), QStringLiteral("00000001"), QStringLiteral("00000100"),
                 QStringLiteral("6"), QStringLiteral("01/01/2020"));
    dialogos.respondo(Dialogos::Respuesta::No);
    // The limit differs from BuscoCAIComprobante: there an expiry equal to the issue date is
    // accepted, while here it already raises the question. Two FC ranges share that expiry, yet
    // after the No a single question has been shown.
    EXPECT_EQ(ControloVencimientoCAI(QStringLiteral("0001"), QDate(2024, 12, 31), kArgentina), 7);
    ASSERT_EQ(dialogos.mostrados().size(), 1) << "an expiry on the issue date does not count";
    const Dialogos::Mensaje &m = dialogos.mostrados()[0];
    EXPECT_EQ(m.texto, QStringLiteral("Fecha de Vencimiento del C.A.I. Vencida para el "
                                      "Comprobante FC-0001-A.\n\nDesea Continuar ?"));
    EXPECT_EQ(m.botones, Dialogos::Botones::SiNo);
    EXPECT_EQ(m.porDefecto, Dialogos::Respuesta::No);
    EXPECT_EQ(m.titulo, QStringLiteral("CAI y Vencimiento"));

    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    // A day earlier nothing has expired, so 6 comes back without a question. An empty branch or a
    // country without authorisations gives the same, even for a much later date.
    EXPECT_EQ(ControloVencimientoCAI(QStringLiteral("0001"), QDate(2024, 12, 30), kArgentina), 6);
    EXPECT_EQ(ControloVencimientoCAI(QString(), QDate(2030, 1, 1), kArgentina), 6);
    EXPECT_EQ(
        ControloVencimientoCAI(QStringLiteral("0001"), QDate(2030, 1, 1), QStringLiteral("Z")), 6);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Autorizaciones, ElCodigoDeBarrasDesdeEnero2005ConSuDigitoVerificador)
{
    // The day before the barcode came into force: empty even with a valid code and expiry.
    EXPECT_TRUE(barras(QStringLiteral("0001-00000150"), QDate(2004, 12, 31), QStringLiteral("77"),
                       QStringLiteral("31/12/2025"))
                    .isEmpty());
    const QString codigo = barras(QStringLiteral("0001-00000150"), QDate(2005, 1, 1),
                                  QStringLiteral("77"), QStringLiteral("31/12/2025"));
    // Forty digits: tax number 30712345671, voucher type 01, branch 0001, the code 77 zero-filled
    // to 14, the expiry as 20251231 and the check digit 9. The voucher number is not part of it.
    EXPECT_EQ(codigo, QStringLiteral("3071234567101000100000000000077202512319"));
    // Recomputes the check digit independently, weighting digits 3 and 1 in turn from the left.
    // Here the 3-weighted digits add 40, giving 120, and the others add 31 before the check digit;
    // 151 plus 9 is 160, a multiple of ten.
    int suma = 0;
    for (int i = 0; i < codigo.size(); ++i)
        suma += codigo[i].digitValue() * (i % 2 == 0 ? 3 : 1);
    EXPECT_EQ(suma % 10, 0);

    dosRangos();
    // With no code given, the range holding 150 supplies both code and expiry. Fourteen digits
    // fill the field, so no zeros are added.
    EXPECT_EQ(barras(QStringLiteral("000100000150"), QDate(2024, 12, 31)),
              QStringLiteral("3071234567101000112345678901234202412313"));
    EXPECT_TRUE(barras(QStringLiteral("888800000150"), QDate(2024, 12, 31)).isEmpty());
    // Movement R1 exists but has no voucher type in its row, so there is no barcode and no
    // message, unlike an unknown movement code.
    EXPECT_TRUE(
        barras(QStringLiteral("000100000150"), QDate(2024, 12, 31), {}, {}, QStringLiteral("R1"))
            .isEmpty());
    EXPECT_TRUE(barras(QStringLiteral("000200000150"), QDate(2024, 12, 31)).isEmpty())
        << "no authorisation rows: no barcode and no message";
    EXPECT_TRUE(barras(QStringLiteral("000100000150"), QDate(2024, 12, 31), {}, {},
                       QStringLiteral("F1"), QStringLiteral("P"))
                    .isEmpty());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(Autorizaciones, SinAutorizacionValidaElCodigoQuedaVacioConSuMensaje)
{
    dosRangos();
    // In the second case the expiry is not completed from the stored range: a code passed in comes
    // with its own expiry or none. In the third, the expiry falls one day before the issue date.
    // Fifteen digits do not fit the 14-digit field, and 31 February is not a date.
    const struct
    {
        const char *numero;
        const char *cai;
        const char *vencimiento;
        const char *mensaje;
    } casos[] = {
        {"000100000250", "", "", "C.A.I. Inexistente para el comprobante FC A 000100000250."},
        {"000100000150", "77", "",
         "Fecha de Vencimiento del C.A.I. Inexistente para el comprobante FC A 000100000150."},
        {"000100000150", "77", "30/12/2024",
         "Fecha de Vencimiento del C.A.I. vencida para el comprobante FC A 000100000150."},
        // A code or date that cannot be printed counts as missing.
        {"000100000150", "77AB", "31/12/2025",
         "C.A.I. Inexistente para el comprobante FC A 000100000150."},
        {"000100000150", "123456789012345", "31/12/2025",
         "C.A.I. Inexistente para el comprobante FC A 000100000150."},
        {"000100000150", "77", "31/02/2025",
         "Fecha de Vencimiento del C.A.I. Inexistente para el comprobante FC A 000100000150."},
    };
    for (const auto &c : casos) {
        dialogos.olvido();
        EXPECT_TRUE(barras(QString::fromLatin1(c.numero), QDate(2024, 12, 31),
                           QString::fromLatin1(c.cai), QString::fromLatin1(c.vencimiento))
                        .isEmpty())
            << c.cai;
        ASSERT_EQ(dialogos.mostrados().size(), 1) << c.cai;
        EXPECT_EQ(dialogos.mostrados()[0].texto, QString::fromLatin1(c.mensaje));
        EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Código de Barras AFIP"));
    }
    dialogos.olvido();
    // No SI121 row exists for ZZ, so the message names the movement code instead of the voucher.
    EXPECT_TRUE(
        barras(QStringLiteral("000100000150"), QDate(2024, 12, 31), {}, {}, QStringLiteral("ZZ"))
            .isEmpty());
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Código de movimiento ZZ Inexistente."));
}

TEST_P(Autorizaciones, BoliviaDaElCodigoDeControlSalvoExportacionOSinLlave)
{
    const QString bolivia = QStringLiteral("B");
    // Runs before the key row is inserted; the same arguments give a code once it exists.
    EXPECT_TRUE(barras(QStringLiteral("000100000150"), QDate(2024, 6, 1),
                       QStringLiteral("79040011859"), QStringLiteral("31/12/2024"),
                       QStringLiteral("F1"), bolivia)
                    .isEmpty())
        << "no dosage key";
    fila(QStringLiteral("SI00127"),
         QStringLiteral("A3Fs4s$)2cvD(eY667A5C4A2rsdf53kw9654E2B23s24df35F5"));
    // The key is now present, so the empty result is due to letter E, the export voucher.
    EXPECT_TRUE(barras(QStringLiteral("000100000150"), QDate(2024, 6, 1),
                       QStringLiteral("79040011859"), QStringLiteral("31/12/2024"),
                       QStringLiteral("F1"), bolivia, QStringLiteral("E"))
                    .isEmpty());
    const QString control =
        barras(QStringLiteral("000100000150"), QDate(2024, 6, 1), QStringLiteral("79040011859"),
               QStringLiteral("31/12/2024"), QStringLiteral("F1"), bolivia);
    // Checks the shape of the control code, not its value: it is not empty and contains dashes,
    // unlike the all-digit barcode.
    EXPECT_FALSE(control.isEmpty());
    EXPECT_TRUE(control.contains(QLatin1Char('-')));
    EXPECT_TRUE(barras(QStringLiteral("000100000150"), QDate(2024, 6, 1), {}, {},
                       QStringLiteral("F1"), bolivia)
                    .isEmpty());
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "no authorisation rows: nothing shown";
}

// TEST_P only defines the tests; they run once the suite is instantiated with its parameters,
// which this does for each test engine.
TMOX_MOTORES_DE_PRUEBA(Autorizaciones);

// A plain TEST, since filling the combo needs neither the fixture nor its connection.
TEST(TipoFiscal, CadaPaisConSusTiposYLaListaCompletaSoloSiSePide)
{
    ComboMultiColumna combo;
    // Captures the combo by reference, so each call lists what it holds at that moment. In an
    // entry, the text after the semicolon is the fiscal-kind letter.
    const auto items = [&combo] {
        QStringList l;
        for (int i = 0; i < combo.ListCount(); ++i)
            l << combo.List(i);
        return l;
    };
    CargoComboTipoFiscal(combo, true, QString());
    EXPECT_EQ(
        items(),
        (QStringList{QStringLiteral("Tique Fiscal;T"), QStringLiteral("Tique-Factura Fiscal;F"),
                     QStringLiteral("Factura/Crédito/Débito Fiscal;C"),
                     QStringLiteral("Comprobante No Fiscal;N"), QStringLiteral("Liquidación;L"),
                     QStringLiteral("Comprobante Electrónico;E")}));
    EXPECT_EQ(combo.ListIndex(), 0);
    // The same combo is loaded again without clearing it here. The exact list expected shows that
    // the loader drops the previous country's entries.
    CargoComboTipoFiscal(combo, false, QStringLiteral("P"));
    EXPECT_EQ(items(), (QStringList{QStringLiteral("Tique No Timbrado;T"),
                                    QStringLiteral("Tique Timbrado;F"),
                                    QStringLiteral("Comprobante No Timbrado;S")}));
    CargoComboTipoFiscal(combo, true, QStringLiteral("B"));
    EXPECT_EQ(items(), (QStringList{QStringLiteral("Comprobante Computarizado/Registradora;C"),
                                    QStringLiteral("Comprobante Manual;N")}));
    // A country with no list of its own gets the single non-fiscal entry, even when the complete
    // list is requested.
    CargoComboTipoFiscal(combo, true, QStringLiteral("Z"));
    EXPECT_EQ(items(), QStringList{QStringLiteral("Comprobante No Fiscal;N")});
}

} // namespace
