// The validity-check files of received vouchers: each voucher's record, and both files of a
// period written whole on each engine.

#include "Conexiones.h"
#include "EmpresaDePrueba.h"
#include "ValidezComprobantes.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using ValidezComprobantes::Comprobante;

// A complete, ordinary voucher that yields a record. Each check copies it and changes just the
// fields it is about. The dashes in the authorisation code and tax numbers are deliberate input,
// because a record carries digits only.
Comprobante comprobante()
{
    Comprobante c;
    c.proveedor = QStringLiteral("0000123");
    c.nroReal = QStringLiteral("000100000045");
    c.letra = QStringLiteral("A");
    c.fiscal = QStringLiteral("N");
    c.cai = QStringLiteral("6123-4567");
    c.cuit = QStringLiteral("20-11111111-2");
    c.cuitProveedor = QStringLiteral("30-71234567-1");
    c.emision = QDate(2024, 3, 5);
    c.totalML = 1234.5;
    c.tipo = QStringLiteral("FC");
    return c;
}

TEST(ValidezComprobantesRegistro, CadaComprobanteSegunSuClase)
{
    bool electronico = false;
    // The parts are 30712345671 (tax number, 11), 00000061234567 (authorisation code padded to
    // 14), 20240305 (date), 01 (type "FC" with letter "A") and 000100000045 (number): 47
    // characters.
    EXPECT_EQ(ValidezComprobantes::Registro(comprobante(), 2, electronico).toStdString(),
              "30712345671000000612345672024030501000100000045");
    EXPECT_FALSE(electronico);

    Comprobante e = comprobante();
    e.fiscal = QStringLiteral("E");
    const QString r = ValidezComprobantes::Registro(e, 2, electronico);
    EXPECT_TRUE(electronico);
    // The 47 characters of the plain record plus an amount of 15. With two decimals and no decimal
    // point, 1234.5 is written as 123450 and padded with zeros on the left.
    EXPECT_EQ(r.size(), 62);
    EXPECT_TRUE(r.endsWith(QLatin1String("000000000123450"))) << r.toStdString();

    Comprobante negativo = e;
    // The sign takes the first of the 15 places, so the width stays the same: a minus and then
    // 1250 padded to 14 digits.
    negativo.totalML = -12.5;
    EXPECT_TRUE(ValidezComprobantes::Registro(negativo, 2, electronico)
                    .endsWith(QLatin1String("-00000000001250")));

    // An occasional supplier's voucher carries its own tax number, short ones zero-padded.
    Comprobante ocasional = comprobante();
    ocasional.proveedor = QStringLiteral("9900001");
    // Its digits are 23, padded to the 11 places of the tax number. The supplier's own number,
    // still set in cuitProveedor, is ignored here.
    ocasional.cuit = QStringLiteral("2-3");
    EXPECT_TRUE(ValidezComprobantes::Registro(ocasional, 2, electronico)
                    .startsWith(QLatin1String("00000000023")));

    Comprobante interno = comprobante();
    // A number beginning with 8888 is an internal one and gives an empty record; so does a type
    // with no code of the authority, as "XX" below. Callers must treat an empty record as a
    // voucher to leave out.
    interno.nroReal = QStringLiteral("888800000001");
    Comprobante sinTipo = comprobante();
    sinTipo.tipo = QStringLiteral("XX");
    for (const Comprobante &fuera : {interno, sinTipo})
        EXPECT_TRUE(ValidezComprobantes::Registro(fuera, 2, electronico).isEmpty());
}

// The printed list's line: the supplier and his name, the tax number as stored, the
// authorisation, date, type, the code's description, letter and number as shown; an occasional
// supplier's voucher with its own name, an electronic one marked.
TEST(ValidezComprobantesLista, LaLineaDeCadaComprobante)
{
    Comprobante c = comprobante();
    c.razonProveedor = QStringLiteral("Proveedor SA");
    // Filled on purpose: for an ordinary supplier the line must take razonProveedor, and this text
    // would show up if the wrong field were used.
    c.razonSocial = QStringLiteral("No se usa");
    c.descripcion = QStringLiteral("Factura");
    // Unlike the record, the line keeps the dashes of the tax number and splits the voucher number
    // as 0001-00000045, while the authorisation code is still reduced to digits and padded to 14.
    EXPECT_EQ(ValidezComprobantes::LineaLista(c, {}).toStdString(),
              "0000123   Proveedor SA                   30-71234567-1   00000061234567 "
              "05/03/2024  01  Factura         A 0001-00000045");

    Comprobante ocasional = c;
    ocasional.proveedor = QStringLiteral("9900001");
    ocasional.fiscal = QStringLiteral("E");
    ocasional.razonSocial = QStringLiteral("Juan Perez");
    const QString l = ValidezComprobantes::LineaLista(ocasional, {});
    EXPECT_TRUE(l.startsWith(QLatin1String("9900001   Juan Perez                     "
                                           "20-11111111-2   ")))
        << l.toStdString();
    EXPECT_TRUE(l.endsWith(QLatin1String(" Electronico"))) << l.toStdString();
    // Without a name of its own, the supplier's.
    ocasional.razonSocial.clear();
    EXPECT_TRUE(ValidezComprobantes::LineaLista(ocasional, {})
                    .startsWith(QLatin1String("9900001   Proveedor SA ")));
}

// Adds to the test company one supplier and seven vouchers, of which two belong in the March 2024
// files and the other five each have a reason to stay out.
class ValidezComprobantesEnBase : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        // Registered ahead of the base SetUp, so that the tables filled below are already known
        // when the company's database is prepared.
        ValidezComprobantes::RegistroTablas();
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function. Without
        // this check the inserts would go on with no company prepared.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA01,ALFA02,ALFA05,ALFA11) VALUES "
                           "('SI121FP','Factura','Factura','FC','S','+')")));
        // Also of type "FC", but with "N" in ALFA05 and no ALFA01; its voucher, number 5, must not
        // reach either file.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA02,ALFA05,ALFA11) VALUES "
                           "('SI121IN','Interno','FC','N','+')")));
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT) VALUES "
                           "('0000123','Proveedor','30-71234567-1')")));
        struct Fila
        {
            // contable fills both the issue and the accounting date. A null anulado is stored as
            // NULL, which is a voucher that has not been annulled.
            const char *interno, *codigo, *nroReal, *letra, *fiscal, *contable, *anulado;
        };
        // Vouchers 1 and 2 are the plain and the electronic one written. The rest stay out: 3 has
        // an internal number, 4 letter "C", 5 the code "IN", 6 is annulled and 7 is dated in
        // April.
        for (const Fila &f : {Fila{"1", "FP", "000100000045", "A", "N", "2024-03-05", nullptr},
                              Fila{"2", "FP", "000200000046", "B", "E", "2024-03-20", nullptr},
                              Fila{"3", "FP", "888800000001", "A", "N", "2024-03-21", nullptr},
                              Fila{"4", "FP", "000100000047", "C", "N", "2024-03-22", nullptr},
                              Fila{"5", "IN", "000100000048", "A", "N", "2024-03-23", nullptr},
                              Fila{"6", "FP", "000100000049", "A", "N", "2024-03-24", "2024-03-25"},
                              Fila{"7", "FP", "000100000050", "A", "N", "2024-04-01", nullptr}})
            ASSERT_TRUE(ConexionGestion->Execute(
                QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,NROREAL,LETRA,"
                               "FISCAL,CAI,FECEMISION,FECCONTAB,TOTALML,FECANULACION) VALUES "
                               "('0000123',?,?,?,?,?,'61234567',?,?,1234.5,?)"),
                {QString::fromLatin1(f.interno), QString::fromLatin1(f.codigo),
                 QString::fromLatin1(f.nroReal), QString::fromLatin1(f.letra),
                 QString::fromLatin1(f.fiscal),
                 QDate::fromString(QLatin1String(f.contable), Qt::ISODate),
                 QDate::fromString(QLatin1String(f.contable), Qt::ISODate),
                 f.anulado ? QVariant(QDate::fromString(QLatin1String(f.anulado), Qt::ISODate))
                           : QVariant()}))
                << ConexionGestion->ErrDescription().toStdString();
    }
    QByteArray lee(const QString &nombre) const
    {
        QFile f(base->carpeta() + nombre);
        // The marker keeps a file that was not created apart from an empty one, a difference the
        // checks for an empty period depend on.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
    }
};

TEST_P(ValidezComprobantesEnBase, LosDosArchivosDelPeriodo)
{
    ValidezComprobantes::Resultado r;
    ASSERT_TRUE(ValidezComprobantes::Genero(base->carpeta(), QDate(2024, 3, 1), QDate(2024, 3, 31),
                                            2, {}, r));
    EXPECT_EQ(r.noElectronicos, 1);
    EXPECT_EQ(r.electronicos, 1);
    EXPECT_EQ(lee(QStringLiteral("VALIDAR_NE.TXT")),
              QByteArray("30712345671000000612345672024030501000100000045\r\n"));
    // Letter "B" makes the type 06 where letter "A" gave 01, and the amount closes the record.
    // Each record ends in CR LF.
    EXPECT_EQ(lee(QStringLiteral("VALIDAR_CE.TXT")),
              QByteArray("30712345671000000612345672024032006000200000046000000000123450\r\n"));

    // An empty period writes two empty files; a stopped run leaves the files as they were.
    ASSERT_TRUE(ValidezComprobantes::Genero(base->carpeta(), QDate(2023, 1, 1), QDate(2023, 1, 31),
                                            2, {}, r));
    EXPECT_EQ(lee(QStringLiteral("VALIDAR_NE.TXT")), QByteArray());
    // The stop function says yes at its first call. Being stopped is not a failure: the result is
    // still true and cancelado carries the news.
    ASSERT_TRUE(ValidezComprobantes::Genero(
        base->carpeta(), QDate(2024, 3, 1), QDate(2024, 3, 31), 2, [] { return true; }, r));
    EXPECT_TRUE(r.cancelado);
    // Still empty from the January run before it, so the March record would show here if the
    // stopped run had touched the file.
    EXPECT_EQ(lee(QStringLiteral("VALIDAR_CE.TXT")), QByteArray());

    // Each voucher written is handed to the list; a list that stops stops the run as
    // cancelled, the files as they were.
    QStringList listados;
    ASSERT_TRUE(ValidezComprobantes::Genero(base->carpeta(), QDate(2024, 3, 1), QDate(2024, 3, 31),
                                            2, {}, r, [&listados](const Comprobante &c) {
                                                // Trimmed because the text columns may come back
                                                // padded with blanks.
                                                listados << c.nroReal.trimmed() + QLatin1Char('|') +
                                                                c.razonProveedor.trimmed() +
                                                                QLatin1Char('|') +
                                                                c.descripcion.trimmed();
                                                return true;
                                            }));
    EXPECT_FALSE(r.cancelado);
    // Just the two vouchers written to the files reach the list; the five left out are not handed
    // over.
    EXPECT_EQ(listados, (QStringList{QStringLiteral("000100000045|Proveedor|Factura"),
                                     QStringLiteral("000200000046|Proveedor|Factura")}));
    // Empties both files again after the full March run, so that the next check can tell whether
    // the run stopped by the list wrote anything.
    ASSERT_TRUE(ValidezComprobantes::Genero(base->carpeta(), QDate(2024, 1, 1), QDate(2024, 1, 31),
                                            2, {}, r));
    ASSERT_TRUE(ValidezComprobantes::Genero(base->carpeta(), QDate(2024, 3, 1), QDate(2024, 3, 31),
                                            2, {}, r, [](const Comprobante &) { return false; }));
    EXPECT_TRUE(r.cancelado);
    EXPECT_EQ(lee(QStringLiteral("VALIDAR_NE.TXT")), QByteArray());

    // A folder that cannot be written is told and writes nothing.
    dialogos.olvido();
    // In contrast to a cancelled run, a file that cannot be opened makes the result false.
    EXPECT_FALSE(ValidezComprobantes::Genero(base->carpeta() + QStringLiteral("no/existe/"),
                                             QDate(2024, 3, 1), QDate(2024, 3, 31), 2, {}, r));
    EXPECT_TRUE(dialogos.titulos().contains(QStringLiteral("Abrir Archivo")));
}

// Runs the database cases once per engine. The plain TEST cases above need no company and stand
// outside it.
TMOX_MOTORES_DE_PRUEBA(ValidezComprobantesEnBase);

} // namespace
