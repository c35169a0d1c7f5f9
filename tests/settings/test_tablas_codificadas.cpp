// The coded-table families of the master-table windows: the rows each one stores from its
// fields, read back through the list, on SQLite and on PostgreSQL.

#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "FRMArticulosTabla.h"
#include "FRMCompras.h"
#include "FRMImpuestos.h"
#include "FRMProvincias.h"
#include "FuncionTablas.h"
#include "OtroPuesto.h"
#include "Recordset.h"
#include "TablasCodificadas.h"
#include "TablasFilas.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Gathers the families of the four windows into one list. Three of them build their families for a
// country, while those of FRMCompras are the same for any. A window missing here is neither
// checked for overlaps nor found by familia().
std::vector<TablasCodificadas::Familia> todas(const QString &pais)
{
    std::vector<TablasCodificadas::Familia> familias;
    for (auto &&lista : {FRMImpuestos::Familias(pais), FRMProvincias::Familias(pais),
                         FRMArticulosTabla::Familias(pais), FRMCompras::Familias()})
        familias.insert(familias.end(), lista.begin(), lista.end());
    return familias;
}

// Finds a family by its number for one country. An unknown number records a failure without
// stopping the test and gives back an empty family, so the checks that follow in that test fail as
// well.
TablasCodificadas::Familia familia(const QString &numero, const QString &pais = {})
{
    // The list is a temporary that lives until the loop ends, so the match has to leave as a copy.
    // A reference to it would dangle.
    for (TablasCodificadas::Familia &f : todas(pais))
        if (f.familia == numero)
            return f;
    ADD_FAILURE() << "no family " << numero.toStdString();
    return {};
}

// Every field lies inside the row and no two share a position or a buffer slot.
TEST(DescripcionesDeTablas, CamposDentroDeLaFilaSinSolaparse)
{
    // A country can change the fields of a family, so each layout is checked separately, the one
    // without a country included.
    for (const QString &pais : {QString(), QStringLiteral("Z"), QStringLiteral("P")}) {
        for (const TablasCodificadas::Familia &f : todas(pais)) {
            const std::string nombre = QString(f.familia + QLatin1Char('/') + pais).toStdString();
            // The first map goes from row and position to the field that took it. The second does
            // the same for the column slots, by row, type and number.
            std::map<std::pair<int, int>, QString> ocupadas;
            std::map<std::tuple<int, char, int>, QString> ranuras;
            // Claims the positions of one field or blank in its row. Positions count from 1 and a
            // row holds 100: width 5 at 96 ends at 96+5-1 = 100 and fits, width 6 would end at 101
            // and fail.
            const auto ocupo = [&](int fila, int posicion, int ancho, const QString &quien) {
                EXPECT_GE(posicion, 1) << nombre << " " << quien.toStdString();
                EXPECT_LE(posicion + ancho - 1, 100) << nombre << " " << quien.toStdString();
                // The row number indexes the key suffixes of the family, so a family with two
                // suffixes has rows 0 and 1.
                EXPECT_LT(fila, f.sufijos.size()) << nombre << " " << quien.toStdString();
                for (int p = posicion; p < posicion + ancho; ++p) {
                    // emplace leaves an existing entry alone, so on a clash the iterator still
                    // points at the first holder and the message can name both fields.
                    const auto [it, nueva] = ocupadas.emplace(std::pair{fila, p}, quien);
                    EXPECT_TRUE(nueva) << nombre << ": " << quien.toStdString() << " and "
                                       << it->second.toStdString() << " at " << p;
                }
            };
            for (const TablasCodificadas::Campo &c : f.campos) {
                // A field without a position takes no room in FUNCION, but it may still have a
                // slot, so the slot checks below go on for it.
                if (c.posicion > 0)
                    ocupo(c.fila, c.posicion, c.ancho, c.nombre);
                // Type 0 means that the field is not copied to any column of its own.
                if (c.ranura.tipo == 0)
                    continue;
                EXPECT_GE(c.ranura.numero, 1) << nombre;
                // Type A has slots 1 to 15, the other type 1 to 10. A slot belongs to a row, so
                // the same number may be used again in another row of the entry.
                EXPECT_LE(c.ranura.numero, c.ranura.tipo == 'A' ? 15 : 10) << nombre;
                const auto [it, nueva] = ranuras.emplace(
                    std::tuple{c.ranura.fila, c.ranura.tipo, c.ranura.numero}, c.nombre);
                EXPECT_TRUE(nueva) << nombre << ": " << c.nombre.toStdString() << " and "
                                   << it->second.toStdString();
            }
            // Blanks go through the same map as the fields: a blank lying over a field would wipe
            // what the field stores.
            for (const TablasCodificadas::Blanco &b : f.blancos)
                ocupo(b.fila, b.posicion, b.ancho, QStringLiteral("blank"));
            // The parts of the key refer to fields by name. A name that matches no field would
            // leave the key without that part, and nothing at compile time would tell.
            for (const TablasCodificadas::ParteClave &p : f.clave)
                EXPECT_NE(CampoDe(f, p.campo), nullptr) << nombre << p.campo.toStdString();
        }
    }
}

// Base of the tests that write to a database. The helpers look at a stored entry from three sides:
// the FUNCION text by key, a single column by key, and the values that come back through a list
// line.
class Familias : public EmpresaDePrueba
{
protected:
    // The tests take an empty result as "no such row", and count on a row being padded far enough
    // for the positions they cut from it.
    QString funcion(const QString &clave) { return RutinasPemrin::LeoFuncionTablas(clave); }

    // The key is bound as a parameter, but a column name can't be, so it is joined into the
    // statement. A missing row gives a marker text and not an empty value, so a check that a
    // column is empty can't pass just because the row was never written. The marker turns into 0
    // as a number, so a check for 0 needs the row proved by another check.
    QVariant columna(const QString &clave, const QString &nombre)
    {
        const Recordset rst = LecturaDe(*ConexionGestion,
                                        QStringLiteral("SELECT ") + nombre +
                                            QStringLiteral(" FROM TABLAS WHERE CLAVE=?"),
                                        {clave});
        return rst.Eof() ? QVariant(QStringLiteral("<sin fila>")) : rst.Fields(nombre);
    }

    // The entry that the list line of the key shows.
    TablasCodificadas::Valores leido(const TablasCodificadas::Familia &f,
                                     const QString &codigoEnLista)
    {
        // Takes the first line that starts with the code and can be read as an entry. Lines that
        // LeoLinea turns down are passed over. The match is by prefix, so short codes are given
        // with a blank after them: "1 " does not match a line that starts with "10".
        for (const QString &linea : TablasCodificadas::Lineas(f))
            if (linea.startsWith(codigoEnLista))
                if (auto v = TablasCodificadas::LeoLinea(f, linea))
                    return *v;
        ADD_FAILURE() << "no line " << codigoEnLista.toStdString();
        return {};
    }
};

// Value of a text box, combo or option group. With activo false it stands for a disabled control:
// the save then writes blanks and clears the slot whatever the text says.
TablasCodificadas::Valor texto(const QString &t, bool activo = true)
{
    return TablasCodificadas::ValorTexto(t, activo);
}

// Value of a numeric box. An inactive one is stored as blanks in FUNCION and as 0 in its slot, not
// as its number.
TablasCodificadas::Valor numero(double n, bool activo = true)
{
    return TablasCodificadas::ValorNumero(n, activo);
}

TablasCodificadas::Valor casilla(bool marcada)
{
    return TablasCodificadas::ValorMarca(marcada);
}

// A null date is a valid value here and means that no date was given. It is stored as blanks.
TablasCodificadas::Valor fecha(const QDate &d)
{
    return TablasCodificadas::ValorFecha(d);
}

// Cuts a piece by the 1-based positions that the descriptions use: position 16 with width 3 is
// mid(15, 3). Past the end of the text the piece comes out shorter, so comparing it with a run of
// blanks also checks the length.
QString tramoEn(const QString &f, int posicion, int ancho)
{
    return f.mid(posicion - 1, ancho);
}

// The type is part of the key, so code 01 exists once as an article tax and once as a client tax.
// The two entries differ in which controls are active, and that shows in the stored blanks.
TEST_P(Familias, CodigosDeImpuestosPorTipo)
{
    const TablasCodificadas::Familia f = familia(QStringLiteral("02"));
    TablasCodificadas::Valores articulo{
        {QStringLiteral("OPTTipo"), texto(QStringLiteral("A"))},
        {QStringLiteral("TXTCodigo"), texto(QStringLiteral("01"))},
        {QStringLiteral("TXTDescripcion"), texto(QStringLiteral("IVA GENERAL"))},
        {QStringLiteral("COMResponsableDGI"), texto({}, false)},
        {QStringLiteral("COMComprobante"), texto({}, false)},
        {QStringLiteral("TXTIva"), numero(21)},
        {QStringLiteral("TXTIvaNoInsc"), numero(10.5)},
        {QStringLiteral("TXTPercIva"), numero(12345.6)},
        {QStringLiteral("COMModo0"), texto(QStringLiteral("D"))},
        {QStringLiteral("COMModo3"), texto(QStringLiteral("C"))},
        {QStringLiteral("SPNTasa"), texto(QStringLiteral("2"))}};
    ASSERT_TRUE(TablasCodificadas::Grabo(f, articulo).grabada);
    const QString a = funcion(QStringLiteral("SI021A01"));
    // Text is left-aligned in its field: 11 letters and 4 blanks make the 15 positions.
    EXPECT_EQ(tramoEn(a, 1, 15), QStringLiteral("IVA GENERAL    "));
    // The two combos at 16-18 were inactive, so they leave blanks. The client entry below fills
    // the same place with 01 and A.
    EXPECT_EQ(tramoEn(a, 16, 3), QStringLiteral("   "));
    // Each mode takes one position. Only modes 0 and 3 were given, so D stands at 19, C at 22 and
    // the others stay blank.
    EXPECT_EQ(tramoEn(a, 19, 5), QStringLiteral("D  C "));
    // Two numbers of width 7, right-aligned: 21 ends at 32 and 10.5 ends at 39.
    EXPECT_EQ(tramoEn(a, 26, 14), QStringLiteral("     21   10.5"));
    // 12345.6 has exactly the 7 characters of its field, so it is stored whole, with no blank to
    // part it from the field before.
    EXPECT_EQ(tramoEn(a, 47, 7), QStringLiteral("12345.6")) << "the leading blank gives way";
    EXPECT_EQ(tramoEn(a, 61, 1), QStringLiteral("2"));
    EXPECT_EQ(columna(QStringLiteral("SI021A01"), QStringLiteral("ALFA04")).toString(), "2");
    // The slot of an inactive field is emptied. As the marker for a missing row is not empty, this
    // also proves that the row exists.
    EXPECT_TRUE(columna(QStringLiteral("SI021A01"), QStringLiteral("ALFA02")).toString().isEmpty());
    EXPECT_EQ(columna(QStringLiteral("SI021A01"), QStringLiteral("NUME02")).toDouble(), 10.5);

    // Starts as a copy, so the numbers and modes are shared and only the controls that depend on
    // the type change.
    TablasCodificadas::Valores cliente = articulo;
    cliente[QStringLiteral("OPTTipo")] = texto(QStringLiteral("C"));
    cliente[QStringLiteral("COMResponsableDGI")] = texto(QStringLiteral("01"));
    cliente[QStringLiteral("COMComprobante")] = texto(QStringLiteral("A"));
    // The rate keeps a value but is inactive. Position 61 and ALFA04 must both come out empty,
    // which shows that the flag decides and not the text.
    cliente[QStringLiteral("SPNTasa")] = texto(QStringLiteral("1"), false);
    ASSERT_TRUE(TablasCodificadas::Grabo(f, cliente).grabada);
    const QString c = funcion(QStringLiteral("SI021C01"));
    EXPECT_EQ(tramoEn(c, 16, 3), QStringLiteral("01A"));
    EXPECT_EQ(tramoEn(c, 61, 1), QStringLiteral(" "));
    EXPECT_TRUE(columna(QStringLiteral("SI021C01"), QStringLiteral("ALFA04")).toString().isEmpty());

    // The list line starts with the type and the code joined, C01, and reading it has to split
    // them into their two fields again.
    const TablasCodificadas::Valores leidoC = leido(f, QStringLiteral("C01"));
    EXPECT_EQ(leidoC.value(QStringLiteral("OPTTipo")).texto, QStringLiteral("C"));
    EXPECT_EQ(leidoC.value(QStringLiteral("TXTCodigo")).texto, QStringLiteral("01"));
    EXPECT_EQ(leidoC.value(QStringLiteral("COMComprobante")).texto, QStringLiteral("A"));
    EXPECT_EQ(leidoC.value(QStringLiteral("TXTPercIva")).numero, 12345.6);
    EXPECT_EQ(leidoC.value(QStringLiteral("TXTIvaNoInsc")).numero, 10.5);
}

TEST_P(Familias, RetencionesDeIvaYGananciasYRegimenes)
{
    // A percentage is written left-aligned, and 21-25 go blank over whatever they held.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI481FA','") +
            QString(100, QLatin1Char('x')) + QStringLiteral("')"));
    // The row was filled with x beforehand, so each position that the save leaves alone can be
    // told from one that it blanks.
    const TablasCodificadas::Familia iva = familia(QStringLiteral("48"));
    ASSERT_TRUE(TablasCodificadas::Grabo(
                    iva, {{QStringLiteral("COMCodigoFactura"), texto(QStringLiteral("FA"))},
                          {QStringLiteral("TXTMinimoIVA"), numero(1500)},
                          {QStringLiteral("TXTPorcentajeIVA"), numero(2.5)},
                          {QStringLiteral("OPTCalculoIva"), texto(QStringLiteral("T"))},
                          {QStringLiteral("COMRegimen0"), texto(QStringLiteral("007"))}})
                    .grabada);
    const QString r = funcion(QStringLiteral("SI481FA"));
    // The minimum ends at 15, the percentage starts at 16 and is filled with blanks to 20, 21-25
    // are blanked, and the calculation letter stands at 26.
    EXPECT_EQ(tramoEn(r, 1, 26), QStringLiteral("           15002.5       T"));
    // No field or blank of the family covers 27-60. The save writes over the stored text and does
    // not build it anew, so those 34 positions keep what they had.
    EXPECT_EQ(tramoEn(r, 27, 34), QString(34, QLatin1Char('x')));
    EXPECT_EQ(tramoEn(r, 61, 3), QStringLiteral("007"));
    EXPECT_EQ(columna(QStringLiteral("SI481FA"), QStringLiteral("ALFA01")).toString(), "T");
    EXPECT_EQ(columna(QStringLiteral("SI481FA"), QStringLiteral("NUME02")).toDouble(), 2.5);

    // Income tax: two rows; the steps of the second row read as 0 when it is missing.
    const TablasCodificadas::Familia ganancias = familia(QStringLiteral("49"));
    // Only some of the steps are given. The steps left out are simply not in the map, and the save
    // has to cope with that.
    TablasCodificadas::Valores g{
        {QStringLiteral("TXTCodRetGan"), texto(QStringLiteral("1"))},
        {QStringLiteral("TXTDescripcionGan"), texto(QStringLiteral("Honorarios"))},
        {QStringLiteral("TXTMinimoGan"), numero(67170)},
        {QStringLiteral("TXT1PorGan"), numero(5)},
        {QStringLiteral("TXT1ImpGan"), numero(8000)},
        {QStringLiteral("TXT3PorGan"), numero(10)},
        {QStringLiteral("TXT5ImpGan"), numero(90000)},
        {QStringLiteral("TXT7PorGan"), numero(35)},
        {QStringLiteral("OPTCalculoGA"), texto(QStringLiteral("P"))},
        {QStringLiteral("COMRegimen1"), texto(QStringLiteral("116"))}};
    ASSERT_TRUE(TablasCodificadas::Grabo(ganancias, g).grabada);
    // The key of the first row is the prefix SI491 and the code 1. The second row adds its suffix,
    // another 1.
    const QString g1 = funcion(QStringLiteral("SI4911"));
    const QString g2 = funcion(QStringLiteral("SI49111"));
    // The minimum takes 10 positions and ends at 25, the first percentage takes 5 and ends at 30,
    // and the next 5 are blank because that step was not given.
    EXPECT_EQ(tramoEn(g1, 16, 20), QStringLiteral("     67170    5     "));
    EXPECT_EQ(tramoEn(g1, 60, 1), QStringLiteral("P"));
    EXPECT_EQ(tramoEn(g2, 26, 5), QStringLiteral("   10"));
    // The regime stands at 61-63 and the amount of step 5 follows at once, right-aligned in 64-73.
    EXPECT_EQ(tramoEn(g2, 61, 13), QStringLiteral("116     90000"));
    EXPECT_EQ(tramoEn(g2, 89, 5), QStringLiteral("   35"));
    // A slot may lie in another row than the text of its field. The percentage of step 7 has its
    // text in the second row and its slot in the first, and the amount of step 1 has them the
    // other way round. Changing a field's row does not move its slot.
    EXPECT_EQ(columna(QStringLiteral("SI4911"), QStringLiteral("NUME09")).toDouble(), 35);
    EXPECT_EQ(columna(QStringLiteral("SI49111"), QStringLiteral("NUME01")).toDouble(), 8000);
    EXPECT_EQ(columna(QStringLiteral("SI49111"), QStringLiteral("NUME05")).toDouble(), 90000);
    EXPECT_TRUE(columna(QStringLiteral("SI49111"), QStringLiteral("ALFA01")).toString().isEmpty());
    EXPECT_EQ(TablasCodificadas::Lineas(ganancias).size(), 1) << "first rows only";
    // This amount has its text in the second row, so reading the list line of the first row must
    // fetch the second as well.
    EXPECT_EQ(leido(ganancias, QStringLiteral("1 ")).value(QStringLiteral("TXT5ImpGan")).numero,
              90000);
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI49111'"));
    // With the second row gone, the amount of step 1 still reads 8000, as its text is in the first
    // row, while step 3 falls back to 0. The regime is left out of the values altogether, which is
    // different from being there with an empty text.
    const TablasCodificadas::Valores sinSegunda = leido(ganancias, QStringLiteral("1 "));
    EXPECT_EQ(sinSegunda.value(QStringLiteral("TXT3PorGan")).numero, 0);
    EXPECT_EQ(sinSegunda.value(QStringLiteral("TXT1ImpGan")).numero, 8000);
    EXPECT_FALSE(sinSegunda.contains(QStringLiteral("COMRegimen1")))
        << "the combo keeps its choice";

    // A regime typed as 7 is stored, and deleted, as 007.
    const TablasCodificadas::Familia regimenes = familia(QStringLiteral("52"));
    // The description is 60 letters long for a field of 50, and the code is shorter than its 3
    // digits. Both are put right by the save without a message.
    const TablasCodificadas::Valores siete{
        {QStringLiteral("TXTCodRegimen"), texto(QStringLiteral("7"))},
        {QStringLiteral("TXTDescRegimen"), texto(QString(60, QLatin1Char('d')))}};
    ASSERT_TRUE(TablasCodificadas::Grabo(regimenes, siete).grabada);
    // Position 51 must be blank: the text is cut at 50 and does not run over into what follows. A
    // number or a code that is too long is refused instead, as other tests here show.
    EXPECT_EQ(funcion(QStringLiteral("SI521007")).left(51),
              QString(QString(50, QLatin1Char('d')) + QLatin1Char(' ')));
    // The delete gets the code as typed, 7, and must arrive at the key with 007 by itself.
    ASSERT_TRUE(TablasCodificadas::Elimino(regimenes, siete));
    EXPECT_EQ(cuentaTablas(QStringLiteral("SI521")), 0);
}

TEST_P(Familias, MonotributistasYElCargadorDeDatosGenerales)
{
    // This family has no code field. It is one entry with two fixed keys, so saving it twice would
    // write the same rows.
    const TablasCodificadas::Familia f = familia(QStringLiteral("54"));
    ASSERT_TRUE(
        TablasCodificadas::Grabo(f, {{QStringLiteral("TXTAlicIVA0"), numero(144000)},
                                     {QStringLiteral("TXTAlicIVA1"), numero(72000.5)},
                                     {QStringLiteral("TXTAlicRet"), numero(10.5)},
                                     {QStringLiteral("COMRegimen3"), texto(QStringLiteral("588"))}})
            .grabada);
    const QString uno = funcion(QStringLiteral("SI54101"));
    const QString dos = funcion(QStringLiteral("SI54102"));
    // Two numbers of 14 positions each: 144000 ends at 14 and 72000.5 ends at 28.
    EXPECT_EQ(tramoEn(uno, 1, 28), QStringLiteral("        144000       72000.5"));
    EXPECT_EQ(tramoEn(dos, 1, 23), QStringLiteral("                10.5588"));
    // Neither label was among the values given to the save: the family writes them into ALFA01 by
    // itself.
    EXPECT_EQ(columna(QStringLiteral("SI54101"), QStringLiteral("ALFA01")).toString(),
              "Minimos Anuales");
    EXPECT_EQ(columna(QStringLiteral("SI54102"), QStringLiteral("ALFA01")).toString(), "I.V.A.");
    EXPECT_EQ(columna(QStringLiteral("SI54102"), QStringLiteral("ALFA02")).toString(), "588");

    // The general data reads goods at 1-14 and services at 15-28, as the editor writes them.
    struct DatosGenerales d;
    // The row number tells the loader which of the two layouts to apply, so the text and the
    // number have to belong together.
    RutinasSarvel::CargoFilaMinimos(d, QStringLiteral("01"), uno);
    RutinasSarvel::CargoFilaMinimos(d, QStringLiteral("02"), dos);
    EXPECT_EQ(d.MinimoAnualBienes, 144000);
    EXPECT_EQ(d.MinimoAnualServicios, 72000.5);
    EXPECT_EQ(d.AlicuotaRetIVA, 10.5);
    EXPECT_EQ(d.RegimenRetIVA, QStringLiteral("588"));

    // No values are needed to delete, because the key depends on none.
    ASSERT_TRUE(TablasCodificadas::Elimino(f, {}));
    EXPECT_EQ(cuentaTablas(QStringLiteral("SI541")), 0);
}

// An entry spread over five rows. The key joins jurisdiction and code, SF and A, and the suffixes
// 1 to 4 mark the rows after the first.
TEST_P(Familias, RetencionIngresosBrutosCincoFilas)
{
    const TablasCodificadas::Familia f = familia(QStringLiteral("53"));
    const TablasCodificadas::Valores v{
        {QStringLiteral("COMJurisdiccion"), texto(QStringLiteral("SF"))},
        {QStringLiteral("TXTCodRetIBV"), texto(QStringLiteral("A"))},
        {QStringLiteral("TXTDescripcionIBV"), texto(QStringLiteral("General"))},
        {QStringLiteral("TXTMinimoIBV"), numero(1000)},
        {QStringLiteral("TXT5PorIBV"), numero(3.5)},
        {QStringLiteral("TXT4ImpIBV"), numero(50000)},
        {QStringLiteral("OPTCalculoIBV"), texto(QStringLiteral("T"))},
        {QStringLiteral("OPTFormaIBV"), texto(QStringLiteral("A"))},
        {QStringLiteral("TXTInscAgenteRetIBV"), texto(QStringLiteral("921-000111-2"))},
        {QStringLiteral("TXTProvinciaV"), texto(QStringLiteral("SANTA FE"))},
        {QStringLiteral("COMRegimen2"), texto(QStringLiteral("001"))},
        {QStringLiteral("TXTRetOtras"), texto(QStringLiteral("1.1.02.003"))},
        {QStringLiteral("TXTArticuloCalculo"), texto(QStringLiteral("7B"))},
        {QStringLiteral("TXTLinea1"), texto(QStringLiteral("Agente de retención"))},
        {QStringLiteral("TXTLinea2"), texto(QStringLiteral("Resolución 15/97"))}};
    ASSERT_TRUE(TablasCodificadas::Grabo(f, v).grabada);
    EXPECT_EQ(cuentaTablas(QStringLiteral("SI531SFA")), 5);
    EXPECT_EQ(tramoEn(funcion(QStringLiteral("SI531SFA")), 60, 3), QStringLiteral("T A"));
    // In the second row the amount of step 4 ends at 55 and the percentage of step 5 ends at 60.
    EXPECT_EQ(tramoEn(funcion(QStringLiteral("SI531SFA1")), 46, 15),
              QStringLiteral("     50000  3.5"));
    const QString tercera = funcion(QStringLiteral("SI531SFA2"));
    EXPECT_EQ(tramoEn(tercera, 1, 15), QStringLiteral("921-000111-2   "));
    // The regime is at 46-48, the account starts at 51 and the article at 63. The blanks between
    // them are positions of the fields' own width or not used by any value given here.
    EXPECT_EQ(tramoEn(tercera, 46, 20), QStringLiteral("001  1.1.02.003  7B "));
    // Widths count characters and not bytes: this text has 16 characters although the accented
    // letter takes two bytes in UTF-8.
    EXPECT_EQ(tramoEn(funcion(QStringLiteral("SI531SFA4")), 1, 16),
              QStringLiteral("Resolución 15/97"));
    // The article has its text in the third row but its slot in the first.
    EXPECT_EQ(columna(QStringLiteral("SI531SFA"), QStringLiteral("ALFA07")).toString(), "7B");
    EXPECT_EQ(columna(QStringLiteral("SI531SFA1"), QStringLiteral("NUME04")).toDouble(), 50000);

    const TablasCodificadas::Valores leidos = leido(f, QStringLiteral("SFA"));
    // Text and number are compared for each field, whichever of the two it uses, so the unused one
    // must also come back with its default.
    for (auto it = v.cbegin(); it != v.cend(); ++it) {
        EXPECT_EQ(leidos.value(it.key()).texto, it.value().texto) << it.key().toStdString();
        EXPECT_EQ(leidos.value(it.key()).numero, it.value().numero) << it.key().toStdString();
    }
    ASSERT_TRUE(TablasCodificadas::Elimino(f, v));
    EXPECT_EQ(cuentaTablas(QStringLiteral("SI531")), 0);
}

// Two entries with opposite needs: a carrier that must fill and remove both its rows, and a
// province whose hidden fields must wipe part of a row and spare the rest.
TEST_P(Familias, TransportesYProvinciasPorPais)
{
    const TablasCodificadas::Familia transportes = familia(QStringLiteral("07"));
    const TablasCodificadas::Valores cinco{
        {QStringLiteral("TXTCodTransporte"), texto(QStringLiteral("5"))},
        {QStringLiteral("TXTDescTransporte"), texto(QStringLiteral("Expreso Sur"))},
        {QStringLiteral("TXTDirTransporte"), texto(QStringLiteral("Ruta 3 km 40"))},
        {QStringLiteral("TXTCuit"), texto(QStringLiteral("30-11111111-9"))},
        {QStringLiteral("TXTPatente"), texto(QStringLiteral("AB123CD"))}};
    ASSERT_TRUE(TablasCodificadas::Grabo(transportes, cinco).grabada);
    EXPECT_EQ(funcion(QStringLiteral("SI071005")).trimmed(), QStringLiteral("Expreso Sur"));
    // The tax number fills 56-70 with two blanks at its end, and the plate starts at 71.
    EXPECT_EQ(tramoEn(funcion(QStringLiteral("SI0710051")), 56, 23),
              QStringLiteral("30-11111111-9  AB123CD "));
    // The plate is in the second row as text, but its slot is in the first.
    EXPECT_EQ(columna(QStringLiteral("SI071005"), QStringLiteral("ALFA04")).toString(), "AB123CD");
    ASSERT_EQ(TablasCodificadas::Lineas(transportes).size(), 1);
    EXPECT_EQ(leido(transportes, QStringLiteral("005")).value(QStringLiteral("TXTPatente")).texto,
              QStringLiteral("AB123CD"));
    // The delete keys the code as the save does: typed as 5, it removes 005 and its second row.
    ASSERT_TRUE(TablasCodificadas::Elimino(transportes,
                                           {{QStringLiteral("TXTCodTransporte"), texto("5")}}));
    EXPECT_EQ(cuentaTablas(QStringLiteral("SI071")), 0);

    // Another country's province: the hidden tax fields blank 31-77, whatever they held.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI031M','") +
            QString(100, QLatin1Char('9')) + QStringLiteral("')"));
    const TablasCodificadas::Familia provincias =
        familia(QStringLiteral("03"), QStringLiteral("B"));
    // Only the code and the name are active. The loop below adds the other fields the way a window
    // with hidden controls would hand them over.
    TablasCodificadas::Valores m{
        {QStringLiteral("TXTCodProvincia"), texto(QStringLiteral("M"))},
        {QStringLiteral("TXTDescProvincia"), texto(QStringLiteral("La Paz"))}};
    // The inactive fields get values that are not empty, 3 and 01. If the save ignored the flag,
    // they would show among the blanks expected at 31-77.
    for (const TablasCodificadas::Campo &c : provincias.campos)
        if (c.posicion >= 31)
            m.insert(c.nombre, c.control == TablasCodificadas::Control::Numero
                                   ? numero(3, false)
                                   : texto(QStringLiteral("01"), false));
    ASSERT_TRUE(TablasCodificadas::Grabo(provincias, m).grabada);
    const QString p = funcion(QStringLiteral("SI031M"));
    // 21-30 and 78-100 lie outside the fields being saved, so the nines there must survive on both
    // sides of the blanked stretch.
    EXPECT_EQ(tramoEn(p, 21, 10), QString(10, QLatin1Char('9')));
    EXPECT_EQ(tramoEn(p, 31, 47), QString(47, QLatin1Char(' ')));
    EXPECT_EQ(tramoEn(p, 78, 23), QString(23, QLatin1Char('9')));
    EXPECT_EQ(columna(QStringLiteral("SI031M"), QStringLiteral("NUME02")).toDouble(), 0);
    EXPECT_EQ(TablasCodificadas::Lineas(provincias).first().left(3), QStringLiteral("M  "))
        << "one character, listed "
           "with a blank";
}

TEST_P(Familias, TallesDepositosYListasDePrecios)
{
    const TablasCodificadas::Familia talles = familia(QStringLiteral("19"));
    TablasCodificadas::Valores curva{
        {QStringLiteral("TXTCodTalle"), texto(QStringLiteral("AB"))},
        {QStringLiteral("TXTDescTalle"), texto(QStringLiteral("Calzado"))}};
    // Fifteen sizes from 34 to 48. Each takes 4 positions, so size n starts at 4n+1: the last, n =
    // 14, starts at 57.
    for (int n = 0; n < 15; ++n)
        curva.insert(QStringLiteral("TXTTalle%1").arg(n), texto(QString::number(34 + n)));
    // Blanks on both sides show how one size takes three shapes: right-aligned as "  XS" in
    // FUNCION, " XS" in its slot, and plain "XS" when read back.
    curva[QStringLiteral("TXTTalle0")] = texto(QStringLiteral(" XS "));
    ASSERT_TRUE(TablasCodificadas::Grabo(talles, curva).grabada);
    EXPECT_EQ(funcion(QStringLiteral("SI191AB")).trimmed(), QStringLiteral("Calzado"));
    // The code is filled up to 5 characters before the suffix, hence the three blanks between AB
    // and 1.
    const QString medidas = funcion(QStringLiteral("SI191AB   1"));
    EXPECT_EQ(tramoEn(medidas, 1, 12), QStringLiteral("  XS  35  36"));
    EXPECT_EQ(tramoEn(medidas, 57, 4), QStringLiteral("  48"));
    EXPECT_EQ(columna(QStringLiteral("SI191AB   1"), QStringLiteral("ALFA01")).toString(), " XS");
    EXPECT_EQ(columna(QStringLiteral("SI191AB   1"), QStringLiteral("ALFA15")).toString(), "48");
    const QStringList lineas = TablasCodificadas::Lineas(talles);
    // This is an assertion that stops the test, since the lines below index the list and rely on
    // the row with the name coming first.
    ASSERT_EQ(lineas.size(), 2) << "both rows of a curve are listed";
    EXPECT_FALSE(TablasCodificadas::LeoLinea(talles, lineas.at(1))) << "a sizes line shows nothing";
    const std::optional<TablasCodificadas::Valores> nombre =
        TablasCodificadas::LeoLinea(talles, lineas.at(0));
    ASSERT_TRUE(nombre);
    EXPECT_EQ(nombre->value(QStringLiteral("TXTTalle0")).texto, QStringLiteral("XS"));
    EXPECT_EQ(nombre->value(QStringLiteral("TXTTalle14")).texto, QStringLiteral("48"));

    // A deposit stored with blanks at 22-25 shows every use allowed; saving writes "S".
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI15101','Central')"));
    const TablasCodificadas::Familia depositos = familia(QStringLiteral("15"));
    // The values read from the old row are changed and saved back, as an editor would do. This
    // turns the blanks that were read as ticked into stored letters.
    TablasCodificadas::Valores central = leido(depositos, QStringLiteral("01"));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(central.value(QStringLiteral("CHKDepositosOpciones%1").arg(i)).marcado);
    // Here a blank means not ticked, unlike the four options before. The letters are reversed too:
    // once ticked, this box is stored as N at 21, while the options store S at 22-25.
    EXPECT_FALSE(central.value(QStringLiteral("CHKListaDeposito")).marcado);
    central[QStringLiteral("CHKListaDeposito")] = casilla(true);
    central[QStringLiteral("COMProvincia")] = texto(QStringLiteral("CF"));
    ASSERT_TRUE(TablasCodificadas::Grabo(depositos, central).grabada);
    EXPECT_EQ(tramoEn(funcion(QStringLiteral("SI15101")), 21, 5), QStringLiteral("NSSSS"));
    EXPECT_EQ(tramoEn(funcion(QStringLiteral("SI15101")), 99, 2), QStringLiteral("CF"));
    EXPECT_EQ(columna(QStringLiteral("SI15101"), QStringLiteral("ALFA02")).toString(), "N");

    // Price lists: the dates day first in FUNCION, year first in the slots.
    const TablasCodificadas::Familia listas = familia(QStringLiteral("20"));
    TablasCodificadas::Valores lista{
        {QStringLiteral("TXTLPCod"), texto(QStringLiteral("01"))},
        {QStringLiteral("TXTLPDesc"), texto(QStringLiteral("Mayorista"))},
        {QStringLiteral("OPTMonedaLista"), texto(QStringLiteral("E"))},
        {QStringLiteral("CHKIncImpuesto"), casilla(true)},
        {QStringLiteral("TXTValidezDesde"), fecha(QDate(2025, 2, 1))},
        {QStringLiteral("TXTValidezHasta"), fecha(QDate(2025, 12, 31))}};
    ASSERT_TRUE(TablasCodificadas::Grabo(listas, lista).grabada);
    // The currency is at 17, the tax mark at 19, and the dates are at 21-28 and 31-38.
    EXPECT_EQ(tramoEn(funcion(QStringLiteral("SI20101")), 16, 23),
              QStringLiteral(" E S 01022025  31122025"));
    // 1 February 2025 is 01022025 in the text and 20250201 in the slot. Written year first, dates
    // compare in calendar order even as text.
    EXPECT_EQ(columna(QStringLiteral("SI20101"), QStringLiteral("ALFA04")).toString(), "20250201");
    EXPECT_EQ(leido(listas, QStringLiteral("01")).value(QStringLiteral("TXTValidezHasta")).fecha,
              QDate(2025, 12, 31));
    // Saving again without dates must wipe both places. If the old dates stayed in either of them,
    // the list would still seem to expire.
    lista[QStringLiteral("TXTValidezDesde")] = fecha({});
    lista[QStringLiteral("TXTValidezHasta")] = fecha({});
    ASSERT_TRUE(TablasCodificadas::Grabo(listas, lista).grabada);
    EXPECT_EQ(tramoEn(funcion(QStringLiteral("SI20101")), 21, 18), QString(18, QLatin1Char(' ')));
    EXPECT_TRUE(columna(QStringLiteral("SI20101"), QStringLiteral("ALFA04")).toString().isEmpty());
    EXPECT_TRUE(columna(QStringLiteral("SI20101"), QStringLiteral("ALFA05")).toString().isEmpty());
}

TEST_P(Familias, CompradoresYCotizaciones)
{
    // A buyer saved over a stored row keeps 33-100, and every slot it does not use is cleared.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA09,NUME03) VALUES "
                           "('SI811GENERICO','") +
            QString(100, QLatin1Char('k')) + QStringLiteral("','viejo',9)"));
    const TablasCodificadas::Familia compradores = familia(QStringLiteral("81"));
    // Saves over a row that has old data in FUNCION and in two slots. The two are treated
    // differently: text outside the fields is kept, slots outside the fields are cleared.
    ASSERT_TRUE(TablasCodificadas::Grabo(
                    compradores, {{QStringLiteral("COMUsuario"), texto(QStringLiteral("GENERICO"))},
                                  {QStringLiteral("TXTNombre"), texto(QStringLiteral("Compras"))},
                                  {QStringLiteral("CHKArticulos"), casilla(true)},
                                  {QStringLiteral("CHKPrUltCpra"), casilla(false)}})
                    .grabada);
    const QString b = funcion(QStringLiteral("SI811GENERICO"));
    // The name is filled up to 30 positions, then come the two boxes, S for ticked at 31 and N for
    // not ticked at 32.
    EXPECT_EQ(tramoEn(b, 1, 32),
              QString(QStringLiteral("Compras").leftJustified(30) + QStringLiteral("SN")));
    // mid() counts from 0, so 32 is position 33, and 100-32 leaves 68 characters.
    EXPECT_EQ(b.mid(32), QString(68, QLatin1Char('k')));
    EXPECT_TRUE(
        columna(QStringLiteral("SI811GENERICO"), QStringLiteral("ALFA09")).toString().isEmpty());
    EXPECT_EQ(columna(QStringLiteral("SI811GENERICO"), QStringLiteral("NUME03")).toDouble(), 0);

    // Rates by date: the same date updates, another adds, oldest first in the list.
    const TablasCodificadas::Familia cotizaciones = familia(QStringLiteral("84"));
    // Hands back the whole result of the save, so a caller can tell an insert from an update and a
    // save from a refusal.
    const auto cotizo = [&](const QDate &d, double r1, double r2) {
        return TablasCodificadas::Grabo(cotizaciones,
                                        {{QStringLiteral("COMMoneda"), texto(QStringLiteral("D"))},
                                         {QStringLiteral("TXTFecha"), fecha(d)},
                                         {QStringLiteral("TXTCotizacion"), numero(r1)},
                                         {QStringLiteral("TXTCotizacion2"), numero(r2)}});
    };
    // The later date goes in first, so the order of the list can't come from the order of the
    // inserts.
    EXPECT_TRUE(cotizo(QDate(2025, 3, 2), 1050.25, 0).insertada);
    EXPECT_TRUE(cotizo(QDate(2025, 3, 1), 1049.5, 1051).insertada);
    // Not inserted is also what a refused save would give. The text compared next proves that the
    // row was really updated.
    EXPECT_FALSE(cotizo(QDate(2025, 3, 2), 1052.1234, 0).insertada);
    // The key holds the currency and the date year first, D20250302. The first rate ends at 10 and
    // the second, a plain 0, ends at 21.
    EXPECT_EQ(funcion(QStringLiteral("SI841D20250302")).left(21),
              QStringLiteral(" 1052.1234          0"));
    const QStringList lineas = TablasCodificadas::Lineas(cotizaciones);
    ASSERT_EQ(lineas.size(), 2);
    // The list shows the date day first although the key has it the other way round, and reading
    // the line has to turn it back.
    EXPECT_TRUE(lineas.at(0).startsWith(QStringLiteral("D01/03/2025     1049.5")));
    const std::optional<TablasCodificadas::Valores> v =
        TablasCodificadas::LeoLinea(cotizaciones, lineas.at(1));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->value(QStringLiteral("TXTFecha")).fecha, QDate(2025, 3, 2));
    EXPECT_EQ(v->value(QStringLiteral("TXTCotizacion")).numero, 1052.1234);
    // A rate has 10 positions and 123456789.5 needs 11. Cutting it would store another number, so
    // the save is refused with a message that names the field, and no row appears.
    EXPECT_FALSE(cotizo(QDate(2025, 3, 3), 123456789.5, 0).grabada) << "11 characters do not fit";
    EXPECT_EQ(dialogos.mostrados().last().texto.contains(QStringLiteral("Coeficiente 1")), true);
    EXPECT_TRUE(funcion(QStringLiteral("SI841D20250303")).isEmpty());
}

TEST_P(Familias, CodigosRarosYDemasiadoLargos)
{
    const TablasCodificadas::Familia rubros = familia(QStringLiteral("80"));
    // A quote, both LIKE wildcards and a blank inside the code. The quote would break a statement
    // built by joining texts, and the wildcards would match other rows if they reached a pattern
    // as they are.
    const QString raro = QStringLiteral("A'%_ b");
    ASSERT_TRUE(TablasCodificadas::Grabo(
                    rubros, {{QStringLiteral("TXTCodRubro"), texto(raro)},
                             {QStringLiteral("TXTDescRubro"), texto(QStringLiteral("O'Brien"))}})
                    .grabada);
    // A second code that is the beginning of the first. Reading the odd code must still give its
    // own row and not this one.
    ASSERT_TRUE(TablasCodificadas::Grabo(
                    rubros, {{QStringLiteral("TXTCodRubro"), texto(QStringLiteral("A"))},
                             {QStringLiteral("TXTDescRubro"), texto(QStringLiteral("Otro"))}})
                    .grabada);
    EXPECT_EQ(funcion(QStringLiteral("SI801") + raro).trimmed(), QStringLiteral("O'Brien"));
    const TablasCodificadas::Valores v = leido(rubros, raro);
    EXPECT_EQ(v.value(QStringLiteral("TXTCodRubro")).texto, raro);
    EXPECT_EQ(v.value(QStringLiteral("TXTDescRubro")).texto, QStringLiteral("O'Brien"));

    // Forgets the earlier messages, so the count below is of this save alone. The code has 13
    // characters for a field of 12.
    dialogos.olvido();
    EXPECT_FALSE(
        TablasCodificadas::Grabo(rubros, {{QStringLiteral("TXTCodRubro"), texto(QString(13, 'Z'))}})
            .grabada);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados().first().texto.contains(QStringLiteral("\"Código\"")));
    EXPECT_EQ(cuentaTablas(QStringLiteral("SI801")), 2);

    // Stored rows shorter than 100, or with letters where numbers go, read as blanks and zeros.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI011PX','Caja')"));
    // Five letters and fifteen blanks put abc at position 21, where a number is expected. The row
    // before it ends long before that position.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI011PY','Bolsa"
                           "               abc')"));
    const TablasCodificadas::Familia presentaciones = familia(QStringLiteral("01"));
    EXPECT_EQ(leido(presentaciones, QStringLiteral("PX")).value(QStringLiteral("TXTBultos")).numero,
              0);
    EXPECT_EQ(leido(presentaciones, QStringLiteral("PY")).value(QStringLiteral("TXTBultos")).numero,
              0);
}

// The families of a code and a name: the key each makes of the code typed, the name at the
// start of FUNCION and in ALFA01, the list line read back; a code of blanks is a code only where
// the code is taken as typed.
TEST_P(Familias, CodigoYNombrePorFamilia)
{
    // One case of the table: which family and fields to use, what is typed, and the key that must
    // result.
    struct Caso
    {
        const char *familia;
        const char *codigo;
        const char *nombre;
        QString tecleado;
        QString clave;               // empty: nothing is written
        int ancho;                   // of the name
        const char *extra = nullptr; // another field, its value and its position
        const char *valorExtra = nullptr;
        int posicionExtra = 0;
    };
    // The families treat a code in different ways. In 06, 7 is filled up to 07. In 82, " AB "
    // loses its blanks. In 10, a code of blanks is trimmed to nothing and not saved. In 13 and 20
    // the blanks are kept as the code, but a code with no characters at all is still not saved.
    // Families with two such rules appear twice.
    const Caso casos[] = {
        {"06", "TXTCodAduana", "TXTDescAduana", QStringLiteral("7"), QStringLiteral("SI06107"), 30},
        {"82", "TXTCodRubro0", "TXTDescRubro0", QStringLiteral(" AB "), QStringLiteral("SI821AB"),
         30},
        {"83", "TXTCodRubro1", "TXTDescRubro1", QStringLiteral("FERRET"),
         QStringLiteral("SI831FERRET"), 30},
        {"28", "TXTCodPais", "TXTNombrePais", QStringLiteral("54"), QStringLiteral("SI281054"), 30},
        {"10", "TXTCodOrigen", "TXTDescOrigen", QStringLiteral("NA"), QStringLiteral("SI101NA"),
         20},
        {"10", "TXTCodOrigen", "TXTDescOrigen", QStringLiteral("  "), QString(), 20},
        {"40", "TXTCodMarca", "TXTDescMarca", QStringLiteral("X1"), QStringLiteral("SI401X1"), 20},
        {"80", "TXTCodRubro", "TXTDescRubro", QStringLiteral("123456789012"),
         QStringLiteral("SI801123456789012"), 30},
        {"13", "TXTCodDestinacion", "TXTDestinacion", QStringLiteral("IC04"),
         QStringLiteral("SI131IC04"), 30},
        {"13", "TXTCodDestinacion", "TXTDestinacion", QStringLiteral("    "),
         QStringLiteral("SI131    "), 30},
        {"20", "TXTLPCod", "TXTLPDesc", QStringLiteral("  "), QStringLiteral("SI201  "), 15},
        {"20", "TXTLPCod", "TXTLPDesc", QString(), QString(), 15},
        {"75", "TXTCodigoSector", "TXTDescSector", QStringLiteral("ADM"),
         QStringLiteral("SI751ADM"), 30},
        {"78", "TXTCodigoDep", "TXTDescDep", QStringLiteral("D 1"), QStringLiteral("SI781D 1"), 30},
        {"77", "TXTCodMoneda", "TXTNombreMoneda", QStringLiteral("D"), QStringLiteral("SI771D"),
         20},
        {"21", "TXTCodigoCUIT", "TXTDescripcionCUIT", QStringLiteral("96"),
         QStringLiteral("SI21196"), 15, "COMTipoCUIT", "2", 21},
    };
    int n = 0;
    for (const Caso &caso : casos) {
        const TablasCodificadas::Familia f = familia(QString::fromLatin1(caso.familia));
        const std::string nombre =
            std::string(caso.familia) + " \"" + caso.tecleado.toStdString() + "\"";
        const QString codigo = QString::fromLatin1(caso.codigo);
        // Each case gets its own name, so a value read from the row of another case can't pass for
        // the right one.
        const QString descripcion = QStringLiteral("Nombre %1").arg(++n);
        TablasCodificadas::Valores v{{codigo, texto(caso.tecleado)},
                                     {QString::fromLatin1(caso.nombre), texto(descripcion)}};
        if (caso.extra != nullptr)
            v.insert(QString::fromLatin1(caso.extra), texto(QString::fromLatin1(caso.valorExtra)));
        // Counted before the save, because a case that must write nothing is checked by the count
        // staying the same.
        const int antes = cuentaTablas(TablasCodificadas::Prefijo(f));
        dialogos.olvido();
        // A missing code gives a save that did not happen and also no message, so the result is
        // the only sign of it.
        EXPECT_EQ(TablasCodificadas::Grabo(f, v).grabada, !caso.clave.isEmpty()) << nombre;
        EXPECT_TRUE(dialogos.mostrados().isEmpty()) << nombre << ": a silent end or save";
        if (caso.clave.isEmpty()) {
            EXPECT_EQ(cuentaTablas(Prefijo(f)), antes) << nombre;
            continue;
        }
        // The database keeps no trailing blanks: a code of blanks leaves the bare prefix.
        QString almacenada = caso.clave;
        // For "SI131    " this leaves SI131, which is the key the row is found under. The key with
        // its blanks is still needed further on, for comparing with ClaveDe.
        while (almacenada.endsWith(QLatin1Char(' ')))
            almacenada.chop(1);
        const QString guardada = funcion(almacenada);
        EXPECT_EQ(tramoEn(guardada, 1, caso.ancho), descripcion.leftJustified(caso.ancho))
            << nombre;
        EXPECT_EQ(columna(almacenada, QStringLiteral("ALFA01")).toString(), descripcion) << nombre;
        if (caso.extra != nullptr) {
            EXPECT_EQ(tramoEn(guardada, caso.posicionExtra, 1),
                      QString::fromLatin1(caso.valorExtra))
                << nombre;
        }

        // Read back from its list line, it is keyed as it was saved.
        const QString enLista = almacenada.mid(5).leftJustified(f.anchoCodigo) + QLatin1Char(' ');
        std::optional<TablasCodificadas::Valores> leidos;
        for (const QString &linea : TablasCodificadas::Lineas(f))
            if (linea.startsWith(enLista))
                leidos = TablasCodificadas::LeoLinea(f, linea);
        // Stops the whole test and not just this case, as the values are used right after.
        ASSERT_TRUE(leidos) << nombre;
        EXPECT_EQ(leidos->value(QString::fromLatin1(caso.nombre)).texto, descripcion) << nombre;
        QString error;
        // The key made from the values read must be the one with its blanks, not the shorter one
        // in the database. Otherwise, editing a code of blanks would not save the same entry.
        EXPECT_EQ(TablasCodificadas::ClaveDe(f, *leidos, error), caso.clave)
            << nombre << ": saved again as itself";
        // Removes the row, so the table is as before when a family comes up again.
        ASSERT_TRUE(TablasCodificadas::Elimino(f, *leidos)) << nombre;
        EXPECT_TRUE(funcion(almacenada).isEmpty()) << nombre;
    }
}

// A write that fails in the second row leaves the first unwritten, and says so.
TEST_P(Familias, FalloEnLaSegundaFilaNoDejaNada)
{
    const TablasCodificadas::Familia transportes = familia(QStringLiteral("07"));
    const TablasCodificadas::Valores v{
        {QStringLiteral("TXTCodTransporte"), texto(QStringLiteral("12"))},
        {QStringLiteral("TXTDescTransporte"), texto(QStringLiteral("Flete"))},
        {QStringLiteral("TXTDirTransporte"), texto(QStringLiteral("Calle 1"))}};
    {
        // Reads of both rows, then the first insert, then the second: the fourth fails.
        ConexionQueFalla falla(*ConexionGestion, 4);
        dialogos.olvido();
        EXPECT_FALSE(TablasCodificadas::Grabo(transportes, v).grabada);
        ASSERT_TRUE(falla.fallo());
        // Proves that the failure came on a write. If the save made fewer reads or more, the
        // fourth statement would be another one and the test would no longer show what it claims.
        EXPECT_TRUE(falla.sentencias().last().contains(QStringLiteral("INSERT")));
    }
    EXPECT_EQ(cuentaTablas(QStringLiteral("SI071")), 0);
    EXPECT_TRUE(dialogos.mostrados().last().texto.contains(QStringLiteral("ninguna de sus filas")));

    // The same save now works, so the failed one left nothing behind that blocks the connection.
    // It also writes the two rows for the delete below.
    ASSERT_TRUE(TablasCodificadas::Grabo(transportes, v).grabada);
    {
        // The second statement fails this time, when the delete has already begun.
        ConexionQueFalla falla(*ConexionGestion, 2);
        EXPECT_FALSE(TablasCodificadas::Elimino(transportes, v));
    }
    EXPECT_EQ(cuentaTablas(QStringLiteral("SI071")), 2) << "a delete that fails keeps every row";
}

// Two workstations edit one entry at once, each from what its editor showed: a field one left
// as shown keeps what the other wrote; a field both changed refuses the second save, naming the
// entry, and nothing of it is written.
TEST_P(Familias, DosPuestosEditandoLaMismaEntradaNoPierdenNingunCambio)
{
    const TablasCodificadas::Familia transportes = familia(QStringLiteral("07"));
    ASSERT_TRUE(
        TablasCodificadas::Grabo(
            transportes, {{QStringLiteral("TXTCodTransporte"), texto(QStringLiteral("12"))},
                          {QStringLiteral("TXTDescTransporte"), texto(QStringLiteral("Flete"))},
                          {QStringLiteral("TXTDirTransporte"), texto(QStringLiteral("Calle 1"))}})
            .grabada);
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // Opens the entry as an editor does: first the values on screen, then the stored state they
    // belong to. A save that is given that state can tell which fields the user changed.
    const auto abro = [&](TablasCodificadas::Valores &v, TablasCodificadas::Leida &l) {
        v = leido(transportes, QStringLiteral("012"));
        l = TablasCodificadas::LeoEntrada(transportes, v);
    };
    TablasCodificadas::Valores mio, suyo;
    TablasCodificadas::Leida leidaMia, leidaSuya;
    abro(mio, leidaMia);
    // Both must read before either saves. Otherwise the second reader would already have the new
    // state, and there would be no conflict to test.
    otro.actuo([&] { abro(suyo, leidaSuya); });
    suyo[QStringLiteral("TXTDirTransporte")] = texto(QStringLiteral("Calle 2"));
    otro.actuo(
        [&] { ASSERT_TRUE(TablasCodificadas::Grabo(transportes, suyo, &leidaSuya).grabada); });
    mio[QStringLiteral("TXTDescTransporte")] = texto(QStringLiteral("Flete Rapido"));
    ASSERT_TRUE(TablasCodificadas::Grabo(transportes, mio, &leidaMia).grabada);
    const TablasCodificadas::Valores ambos = leido(transportes, QStringLiteral("012"));
    EXPECT_EQ(ambos.value(QStringLiteral("TXTDescTransporte")).texto,
              QStringLiteral("Flete Rapido"));
    EXPECT_EQ(ambos.value(QStringLiteral("TXTDirTransporte")).texto, QStringLiteral("Calle 2"));

    // Both read again, as the earlier states are out of date after the two saves.
    abro(mio, leidaMia);
    otro.actuo([&] { abro(suyo, leidaSuya); });
    suyo[QStringLiteral("TXTDescTransporte")] = texto(QStringLiteral("Flete Lento"));
    otro.actuo(
        [&] { ASSERT_TRUE(TablasCodificadas::Grabo(transportes, suyo, &leidaSuya).grabada); });
    // The description was changed by both, the address only by me. The address alone could be
    // saved, but the entry is refused as a whole.
    mio[QStringLiteral("TXTDescTransporte")] = texto(QStringLiteral("Flete Nuevo"));
    mio[QStringLiteral("TXTDirTransporte")] = texto(QStringLiteral("Calle 3"));
    dialogos.olvido();
    // The answer has to be set before the save, which asks its question while it runs.
    dialogos.respondo(Dialogos::Respuesta::No);
    const TablasCodificadas::Grabacion segunda =
        TablasCodificadas::Grabo(transportes, mio, &leidaMia);
    EXPECT_FALSE(segunda.grabada);
    // The user answered No to the question, so the caller is not told to read the entry again.
    EXPECT_FALSE(segunda.releer);
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(dialogos.mostrados().last().texto.startsWith(
        QStringLiteral("Otro puesto modificó la entrada 012 de ")))
        << dialogos.mostrados().last().texto.toStdString();
    // The other one's description stands, and the address is still Calle 2: no part of the refused
    // save was written.
    const TablasCodificadas::Valores quedo = leido(transportes, QStringLiteral("012"));
    EXPECT_EQ(quedo.value(QStringLiteral("TXTDescTransporte")).texto,
              QStringLiteral("Flete Lento"));
    EXPECT_EQ(quedo.value(QStringLiteral("TXTDirTransporte")).texto, QStringLiteral("Calle 2"));
}

// An entry that another workstation deleted while it was on screen is not made again by its
// save: the save says so, once, and writes nothing.
TEST_P(Familias, UnaEntradaQueOtroPuestoEliminoNoSeVuelveACrearAlGrabarla)
{
    const TablasCodificadas::Familia transportes = familia(QStringLiteral("07"));
    ASSERT_TRUE(
        TablasCodificadas::Grabo(
            transportes, {{QStringLiteral("TXTCodTransporte"), texto(QStringLiteral("12"))},
                          {QStringLiteral("TXTDescTransporte"), texto(QStringLiteral("Flete"))}})
            .grabada);
    TablasCodificadas::Valores mio = leido(transportes, QStringLiteral("012"));
    const TablasCodificadas::Leida leida = TablasCodificadas::LeoEntrada(transportes, mio);
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    // This delete is given no earlier state, so it has nothing to compare and goes straight ahead.
    otro.actuo([&] { ASSERT_TRUE(TablasCodificadas::Elimino(transportes, mio)); });
    // Counts the whole table after the delete. A row made again under any key would change the
    // number.
    const int filas = CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM TABLAS"));
    mio[QStringLiteral("TXTDescTransporte")] = texto(QStringLiteral("Flete Rapido"));
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::No);
    // With the state as it was read, the save can tell an entry that has vanished from a new one.
    // Without it, the same values would be inserted.
    const TablasCodificadas::Grabacion g = TablasCodificadas::Grabo(transportes, mio, &leida);
    EXPECT_FALSE(g.grabada);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados().first().texto.startsWith(
        QStringLiteral("Otro puesto modificó la entrada 012 de ")))
        << dialogos.mostrados().first().texto.toStdString();
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM TABLAS")), filas);
}

// Deleting an entry as it was shown: a row another workstation changed since refuses the
// delete with the message, every row kept, and says whether the user asked to read it again;
// read again, it is deleted; an entry the other already deleted is no obstacle.
TEST_P(Familias, UnaEntradaQueOtroPuestoCambioNoSeEliminaSinVerla)
{
    const TablasCodificadas::Familia transportes = familia(QStringLiteral("07"));
    // Saves without an earlier state, so it overwrites whatever is there. Either workstation can
    // use it to set the scene.
    const auto grabo = [&transportes](const QString &direccion) {
        return TablasCodificadas::Grabo(
                   transportes,
                   {{QStringLiteral("TXTCodTransporte"), texto(QStringLiteral("12"))},
                    {QStringLiteral("TXTDescTransporte"), texto(QStringLiteral("Flete"))},
                    {QStringLiteral("TXTDirTransporte"), texto(direccion)}})
            .grabada;
    };
    ASSERT_TRUE(grabo(QStringLiteral("Calle 1")));
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    TablasCodificadas::Valores mio = leido(transportes, QStringLiteral("012"));
    TablasCodificadas::Leida leida = TablasCodificadas::LeoEntrada(transportes, mio);
    otro.actuo([&] { ASSERT_TRUE(grabo(QStringLiteral("Calle 2"))); });

    // The state read is not renewed between the two rounds, so both deletes meet the same conflict
    // and only the answer differs.
    for (const Dialogos::Respuesta respuesta : {Dialogos::Respuesta::No, Dialogos::Respuesta::Si}) {
        dialogos.olvido();
        dialogos.respondo(respuesta);
        // Set to the opposite of what is expected, so the check below passes only if the delete
        // writes the flag itself, both for No and for Si.
        bool releer = respuesta == Dialogos::Respuesta::No;
        EXPECT_FALSE(TablasCodificadas::Elimino(transportes, mio, &leida, &releer));
        EXPECT_EQ(releer, respuesta == Dialogos::Respuesta::Si);
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_TRUE(dialogos.mostrados().first().texto.startsWith(
            QStringLiteral("Otro puesto modificó la entrada 012 de ")))
            << dialogos.mostrados().first().texto.toStdString();
        EXPECT_EQ(cuentaTablas(QStringLiteral("SI071")), 2) << "every row kept";
    }
    EXPECT_EQ(
        leido(transportes, QStringLiteral("012")).value(QStringLiteral("TXTDirTransporte")).texto,
        QStringLiteral("Calle 2"));

    // Values and state are both read again. With the old state, the delete would be refused once
    // more.
    mio = leido(transportes, QStringLiteral("012"));
    leida = TablasCodificadas::LeoEntrada(transportes, mio);
    // The last check of the test looks at the messages since here, so neither of the two deletes
    // that follow may show one.
    dialogos.olvido();
    ASSERT_TRUE(TablasCodificadas::Elimino(transportes, mio, &leida));
    EXPECT_EQ(cuentaTablas(QStringLiteral("SI071")), 0);

    ASSERT_TRUE(grabo(QStringLiteral("Calle 3")));
    mio = leido(transportes, QStringLiteral("012"));
    leida = TablasCodificadas::LeoEntrada(transportes, mio);
    otro.actuo([&] { ASSERT_TRUE(TablasCodificadas::Elimino(transportes, mio)); });
    // The rows are already gone, which is what the user wanted, so the delete reports success.
    EXPECT_TRUE(TablasCodificadas::Elimino(transportes, mio, &leida));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

// A TEST_P body does not run until its suite is given parameters. This supplies them for Familias,
// so a new test in the suite needs no registration of its own.
TMOX_MOTORES_DE_PRUEBA(Familias);

} // namespace
