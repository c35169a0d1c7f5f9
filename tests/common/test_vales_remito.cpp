// The slips of a kit sold on an invoice, and the transport-document file of a voucher that
// leaves a Buenos Aires deposit for a Buenos Aires destination. On SQLite and on PostgreSQL.

#include "ClsItcabeza.h"
#include "PosteoDePrueba.h"
#include "RutasDePrueba.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselRemitoElectronico.h"
#include "RutinasDorselValeProduccion.h"
#include "TablasFilas.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace RutinasDorsel;

// Fixture of both tests. `fila` writes the settings the routines look up, `cabeza` builds a
// voucher header, and `stockEn` reads back the stock that a slip has moved.
class ValesYRemito : public PosteoDePrueba
{
protected:
    void TearDown() override
    {
        // These settings are globals that outlive a test, so they are emptied here. Otherwise the
        // kit codes, company name or letter set by one test would still be in force in the next.
        DatosGenerales.SalidaKit.clear();
        DatosGenerales.EntradaKit.clear();
        DatosGenerales.NombreEmpresa.clear();
        LetraRemito.clear();
        PosteoDePrueba::TearDown();
    }
    // A coded-table row with the texts given at their 1-based positions.
    void fila(const QString &clave, const QMap<int, QString> &partes)
    {
        // The row starts as 100 blanks, and each text replaces as many characters as it has, so
        // the others keep their places. {16, "VP1"} starts at index 15 and fills positions 16 to
        // 18; {99, "SF"} fills the last two.
        QString f(100, QLatin1Char(' '));
        for (auto it = partes.begin(); it != partes.end(); ++it)
            f.replace(it.key() - 1, it.value().size(), it.value());
        // A failed ASSERT_TRUE returns from this helper only: the calling test is marked as failed
        // but runs on.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (?,?)"), {clave, f}));
    }
    // Fills a header with its date, code, number and letter, then with the extra columns, which
    // are set last and so win over a fixed one of the same name.
    void cabeza(ClsItcabeza &c, const QDate &fecha, const QString &codigo, const QString &numero,
                const QString &letra, const QMap<QString, QVariant> &columnas, bool grabo)
    {
        c.setConexionActiva(*ConexionGestion);
        c.setPropiedad(QStringLiteral("FECEMISION"), fecha);
        c.setPropiedad(QStringLiteral("CODMOV"), codigo);
        c.setPropiedad(QStringLiteral("NROCOMP"), numero);
        c.setPropiedad(QStringLiteral("LETRA"), letra);
        for (auto it = columnas.begin(); it != columnas.end(); ++it)
            c.setPropiedad(it.key(), it.value());
        // Without `grabo` the header stays in memory, enough for GeneroValeProduccion, which
        // receives the object. GeneroRemitoElectronico receives only date, code, number and
        // letter, so its header must be stored first.
        if (grabo) {
            EXPECT_TRUE(c.Grabar(QStringLiteral("I")));
        }
    }
    // A null UNIDADES would read as 0 here. The stocks expected below (-1.5, -6 and 3) are all
    // non-zero, so a null cannot pass for one of them.
    double stockEn(const QString &articulo, const QString &deposito)
    {
        return valor(QStringLiteral("SELECT UNIDADES FROM STOCK WHERE ARTICULO = ? AND "
                                    "DEPOSITO = ?"),
                     {articulo, deposito})
            .toDouble();
    }
};

TEST_P(ValesYRemito, UnKitVendidoSacaSusComponentesYEntraAlCostoDeEllos)
{
    // KS is the code of the slip that takes the components out, KE that of the slip that brings
    // the finished kit in.
    DatosGenerales.SalidaKit = QStringLiteral("KS");
    DatosGenerales.EntradaKit = QStringLiteral("KE");
    // Position 56 names deposit 05, where the components' stock drops, although the invoice item
    // is on 01. VP and VE reappear in the numbering keys checked below, and the 1 and 2 at
    // position 19 match the slots read there.
    fila(QStringLiteral("SI121KS"), {{16, QStringLiteral("VP1")},
                                     {19, QStringLiteral("1")},
                                     {22, QStringLiteral("S")},
                                     {56, QStringLiteral("05")}});
    fila(QStringLiteral("SI121KE"),
         {{16, QStringLiteral("VE")}, {19, QStringLiteral("2")}, {22, QStringLiteral("ESN")}});
    articulo(QStringLiteral("KIT"), {{QStringLiteral("KIT"), QStringLiteral("S")}});
    articulo(QStringLiteral("C1"), {{QStringLiteral("PPPML"), 10.0}});
    // The two costs differ on purpose of the check: the slip must value C2 at its PPPML of 4, not
    // at 5.
    articulo(QStringLiteral("C2"), {{QStringLiteral("PPPML"), 4.0},
                                    {QStringLiteral("PRULTCPAML"), 5.0},
                                    {QStringLiteral("MODIFDESCR"), QStringLiteral("S")},
                                    {QStringLiteral("DESCRIP"), QStringLiteral("Tornillo")}});
    // CANTIDAD is the amount of component in one kit, so it is multiplied by the kits sold. C2,
    // second in sequence, becomes ITEM 0002 of the slip.
    ejecuto(QStringLiteral("INSERT INTO COMPOSIC (PRODUCTO,MATPRIMA,CANTIDAD,SECUENCIA) VALUES "
                           "('KIT','C1',0.5,1)"));
    ejecuto(QStringLiteral("INSERT INTO COMPOSIC (PRODUCTO,MATPRIMA,CANTIDAD,SECUENCIA) VALUES "
                           "('KIT','C2',2,2)"));
    ClsItcabeza factura;
    cabeza(factura, QDate(2026, 7, 1), QStringLiteral("FC"), QStringLiteral("000700000123"),
           QStringLiteral("A"),
           {{QStringLiteral("TRANSPORTE"), QStringLiteral("009")},
            {QStringLiteral("COTIZACION"), 1.0}},
           false);
    ClsItitems item;
    preparoItem(item, {QStringLiteral("KIT"), 3, QStringLiteral("S"), 0, QStringLiteral("01"),
                       QDate(2026, 7, 1), QStringLiteral("000700000123")});
    item.setBULTOS(3);

    // The invoice item itself is never posted in this test, so the stocks checked next show the
    // effect of the slips alone.
    ASSERT_TRUE(GeneroValeProduccion(factura, item));
    EXPECT_DOUBLE_EQ(stockEn(QStringLiteral("C1"), QStringLiteral("05")), -1.5)
        << "0.5 per unit on 3 kits";
    EXPECT_DOUBLE_EQ(stockEn(QStringLiteral("C2"), QStringLiteral("05")), -6);
    EXPECT_DOUBLE_EQ(stockEn(QStringLiteral("KIT"), QStringLiteral("01")), 3)
        << "the kit enters for the invoice item to take it out";
    // The outgoing slip takes the invoice's carrier, while the entry slip, checked further down,
    // gets 000.
    EXPECT_EQ(
        valor(QStringLiteral("SELECT TRANSPORTE FROM ITCABEZA WHERE CODMOV = 'KS'")).toString(),
        QStringLiteral("009"));
    // The reference keeps the last eight digits of the invoice number: 000700000123 gives
    // 00000123, without the leading 0007.
    EXPECT_EQ(valor(QStringLiteral("SELECT NROREF FROM ITCABEZA WHERE CODMOV = 'KS'")).toString(),
              QStringLiteral("00000123"));
    // The entry slip keeps the invoice's 0007 and adds its own eight-digit counter, here at its
    // first number.
    EXPECT_EQ(valor(QStringLiteral("SELECT NROCOMP FROM ITCABEZA WHERE CODMOV = 'KE'")).toString(),
              QStringLiteral("000700000001"));
    EXPECT_EQ(
        valor(QStringLiteral("SELECT TRANSPORTE FROM ITCABEZA WHERE CODMOV = 'KE'")).toString(),
        QStringLiteral("000"));
    // 2 per kit on 3 kits is 6 units, and 6 at 4 is 24. At the other cost, 5, it would be 30.
    EXPECT_DOUBLE_EQ(
        valor(QStringLiteral("SELECT TOTALML FROM ITITEMS WHERE CODMOV = 'KS' AND ITEM = '0002'"))
            .toDouble(),
        24);
    EXPECT_EQ(
        valor(QStringLiteral("SELECT DESCART FROM ITITEMS WHERE CODMOV = 'KS' AND ITEM = '0002'"))
            .toString(),
        QStringLiteral("Tornillo"));
    // C1 gives 1.5 x 10 = 15 and C2 gives 6 x 4 = 24. The 39 shared among 3 kits is 13 each.
    EXPECT_DOUBLE_EQ(
        valor(QStringLiteral("SELECT PRECIOML FROM ITITEMS WHERE CODMOV = 'KE'")).toDouble(), 13)
        << "39 of components over 3 kits";
    // The same unit cost must reach the kit's article and the invoice item passed in, so `item` is
    // changed by the call.
    EXPECT_DOUBLE_EQ(leoArticulo(QStringLiteral("KIT"))->PPPML(), 13);
    EXPECT_DOUBLE_EQ(item.Importe(QStringLiteral("PPPML")), 13);
    // A numbering row holds counters of eight characters side by side. The outgoing slip uses the
    // first; `mid(8, 8)`, counting from 0, reads characters 9 to 16, the second.
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI091VP0007X")).left(8),
              QStringLiteral("00000001"));
    EXPECT_EQ(RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI091VE0007X")).mid(8, 8),
              QStringLiteral("00000001"))
        << "the entry slip numbers in its own slot";

    ClsItitems flete;
    preparoItem(flete, {QStringLiteral("KIT"), 1, QStringLiteral("S"), 0, QStringLiteral("01"),
                        QDate(2026, 7, 1), QStringLiteral("000700000124")});
    // The article is still a kit with the same composition; this operation code is what makes the
    // routine answer true without writing.
    flete.setPropiedad(QStringLiteral("OPERACION"), QStringLiteral("FR"));
    // The count is taken just before the call and spans the whole table, so a row added under
    // either slip code would show.
    const double filas = valor(QStringLiteral("SELECT COUNT(*) FROM ITITEMS")).toDouble();
    ASSERT_TRUE(GeneroValeProduccion(factura, flete));
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ITITEMS")).toDouble(), filas)
        << "a freight item writes no slip";
}

// Stores the settings, client, articles, header and items that the file is built from, compares
// the result with a fixture, then changes one condition at a time to reach the cases that write
// nothing.
TEST_P(ValesYRemito, ElArchivoDelRemitoEsElEsperadoByteAByte)
{
    const QString carpeta = base->carpeta() + QStringLiteral("remitos");
    ASSERT_TRUE(QDir().mkpath(carpeta));
    // The CUIT is given with leading blanks and hyphens, yet the file name expected below carries
    // its eleven digits alone.
    GraboDatosGenerales(QStringLiteral("04"), QStringLiteral("  20-12345678-9"));
    DatosGenerales.NombreEmpresa = QStringLiteral("Empresa de Prueba");
    LetraRemito = QStringLiteral("R");
    // This row holds the output folder, from its first position on.
    fila(QStringLiteral("SI00115"), {{1, carpeta}});
    // Both codes share RE at position 16 and differ at position 22: S for the voucher that leaves,
    // E for the one that enters.
    fila(QStringLiteral("SI121RE"), {{16, QStringLiteral("RE")}, {21, QStringLiteral("1S")}});
    fila(QStringLiteral("SI121EN"), {{16, QStringLiteral("RE")}, {21, QStringLiteral("1E")}});
    // Positions 99 and 100 hold the deposit's province. Deposit 01 is in SF and 02 in BA, and the
    // voucher below has items from both.
    fila(QStringLiteral("SI15101"),
         {{31, QStringLiteral("Bv. Oroño 10")}, {99, QStringLiteral("SF")}});
    fila(QStringLiteral("SI15102"), {{31, QStringLiteral("Av. Siempreviva 742")},
                                     {61, QStringLiteral("Quilmes")},
                                     {91, QStringLiteral("1878")},
                                     {99, QStringLiteral("BA")}});
    fila(QStringLiteral("SI011UN"),
         {{1, QStringLiteral("Unidades sueltas")}, {35, QStringLiteral("02")}});
    // This row and the next are keyed by the client's own codes, CF and DN, stored in CLIENTES
    // just below.
    fila(QStringLiteral("SI021CCF"), {{16, QStringLiteral("05")}});
    fila(QStringLiteral("SI211DN"), {{21, QStringLiteral("2")}});
    fila(QStringLiteral("SI0710011"), {{71, QStringLiteral("AB123CD")}});
    ejecuto(QStringLiteral("INSERT INTO CLIENTES (NUMERO,IMPUESTO,CODIGOCUIT) VALUES "
                           "('C1','CF','DN')"));
    articulo(QStringLiteral("A1"),
             {{QStringLiteral("NOMMERCOSUR"), QStringLiteral("8471.30.12")},
              {QStringLiteral("DESCRIP"), QStringLiteral("Computadora portátil")}});
    articulo(QStringLiteral("A2"), {{QStringLiteral("MODIFDESCR"), QStringLiteral("S")}});
    const QDate fecha(2026, 6, 15);
    const QString numero = QStringLiteral("000300000042");
    ClsItcabeza remito;
    cabeza(remito, fecha, QStringLiteral("RE"), numero, QStringLiteral("R"),
           {{QStringLiteral("PROVINCIA"), QStringLiteral("BA")},
            {QStringLiteral("CLIENTE"), QStringLiteral("C1")},
            {QStringLiteral("TRANSPORTE"), QStringLiteral("001")},
            {QStringLiteral("CUIT"), QStringLiteral("28.765.432")},
            {QStringLiteral("RAZONSOC"), QStringLiteral("Juan Pérez")},
            {QStringLiteral("DIRECCION"), QStringLiteral("Calle Falsa 123")},
            {QStringLiteral("CODPOSTAL"), QStringLiteral("1900")},
            {QStringLiteral("LOCALIDAD"), QStringLiteral("La Plata")}},
           true);
    // The items cover a fractional amount with a presentation, a single unit with its own
    // description and no presentation, and a line of zero units.
    for (const auto &[item, art, deposito, unidades, presenta, descart] :
         std::vector<std::tuple<QString, QString, QString, double, QString, QString>>{
             {QStringLiteral("0001"),
              QStringLiteral("A1"),
              QStringLiteral("01"),
              2.5,
              QStringLiteral("UN"),
              {}},
             {QStringLiteral("0002"),
              QStringLiteral("A2"),
              QStringLiteral("02"),
              1,
              {},
              QStringLiteral("Cable especial")},
             {QStringLiteral("0003"), QStringLiteral("A1"), QStringLiteral("02"), 0, {}, {}}}) {
        // The rows go straight into the table, not through ClsItitems. The deposit is stored in
        // REGISTRO, and every line is an exit, with sign -1.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ITITEMS (FECEMISION,CODMOV,NROCOMP,LETRA,ITEM,ARTICULO,"
                           "REGISTRO,UNIDADES,PRESENTA,DESCART,SIGNO,ES) VALUES "
                           "(?,'RE',?,'R',?,?,?,?,?,?,-1,'S')"),
            {fecha, numero, item, art, deposito, unidades, RutinasBaseDatos::ValorTexto(presenta),
             RutinasBaseDatos::ValorTexto(descart)}));
    }

    EXPECT_TRUE(GeneroRemitoElectronico(fecha, QStringLiteral("RE"), numero, QStringLiteral("R")))
        << "true once the file is written";
    const QString nombre = QStringLiteral("TB_20123456789_000000_20260615_000001.TXT");
    QFile escrito(carpeta + QLatin1Char('/') + nombre);
    // Both files must open before the comparison: two unopened files would each read as empty and
    // compare equal.
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    QFile esperado(RutasDePrueba::Fixture(QStringLiteral("remito/")) + nombre);
    ASSERT_TRUE(esperado.open(QIODevice::ReadOnly));
    // Neither file is opened in text mode, so line ends and the encoding of accented letters must
    // match too.
    EXPECT_EQ(escrito.readAll(), esperado.readAll());
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    // An entry voucher, or a destination outside the province, writes nothing.
    EXPECT_TRUE(GeneroRemitoElectronico(fecha, QStringLiteral("EN"), numero, QStringLiteral("R")));
    // No WHERE is needed, since the test has stored a single header.
    ejecuto(QStringLiteral("UPDATE ITCABEZA SET PROVINCIA = 'SF'"));
    EXPECT_TRUE(GeneroRemitoElectronico(fecha, QStringLiteral("RE"), numero, QStringLiteral("R")));
    // The province goes back to BA so that the call gets as far as looking up the client. C9 has
    // no row in CLIENTES, and this time the answer is false.
    ejecuto(QStringLiteral("UPDATE ITCABEZA SET PROVINCIA = 'BA', CLIENTE = 'C9'"));
    EXPECT_FALSE(GeneroRemitoElectronico(fecha, QStringLiteral("RE"), numero, QStringLiteral("R")));
    // One message in all also shows that the two skipped vouchers above were silent. The assert
    // guards the `[0]` that follows.
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("No se encontró el Cliente C9 para la Generación del Remito "
                             "Electronico, No será generado."));
    // Of the four calls, only the first has left a file in the folder.
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files).size(), 1);
}

// A TEST_P body runs only once its suite is instantiated with parameters, which here are the test
// engines.
TMOX_MOTORES_DE_PRUEBA(ValesYRemito);

} // namespace
