// A logical printer's definition on each engine: its four rows by position and kind, what the
// workstation keeps of it, and its save as one whole.

#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "DefinicionImpresora.h"
#include "EstacionDePrueba.h"
#include "ImpresorasEstacion.h"
#include "Registro.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"

#include <gtest/gtest.h>

namespace {

// Saves definitions through RutinasImpresion and checks both places they end up: the rows of the
// tables, read raw by key and character position, and the workstation's registry values. Two
// sample printers feed the tests, a fiscal one and a direct one, and each test varies only the
// code or a few fields. The raw checks pin the stored layout, while the reads through
// LeoDefinicionImpresora check that the two sources are joined again. The last tests break a save
// halfway and delete a printer, to see that neither place keeps a partial result.
class DefinicionDeImpresora : public EstacionDePrueba
{
protected:
    // Leaves the legend fields unset, which the first test relies on when it expects no legend
    // values in the registry.
    static DefinicionImpresora fiscal(const QString &codigo)
    {
        DefinicionImpresora d;
        d.codigo = codigo;
        d.tipo = QStringLiteral("F");
        d.descripcion = QStringLiteral("Fiscal mostrador");
        d.marca = QStringLiteral("EPSON");
        d.modelo = QStringLiteral("TM-U220AF");
        d.puntoVenta = QStringLiteral("0003");
        d.recuadro = QStringLiteral("0");
        d.puerto = QStringLiteral("COM2");
        d.comprobante = QStringLiteral("F");
        d.cpi = QStringLiteral("17");
        return d;
    }
    // The port is /dev/null so that a listing can really be opened on it. The control sequences
    // are decimal character codes in groups of three digits, and reducidaOff carries the group 300
    // on purpose, as it fits no single character.
    static DefinicionImpresora directa(const QString &codigo)
    {
        DefinicionImpresora d;
        d.codigo = codigo;
        d.tipo = QStringLiteral("D");
        d.descripcion = QStringLiteral("Matricial");
        d.saltoAutomatico = QStringLiteral("S");
        d.carro = QStringLiteral("L");
        d.lineas = QStringLiteral("7");
        d.puerto = QStringLiteral("/dev/null");
        d.reducidaOn = QStringLiteral("027015");
        d.reducidaOff = QStringLiteral("018300");
        d.resaltadaOn = QStringLiteral("027069");
        d.resaltadaOff = QStringLiteral("027070");
        d.salto18 = QStringLiteral("027048");
        d.salto16 = QStringLiteral("027050");
        return d;
    }
    static QString valor(const QString &seccion, const QString &nombre)
    {
        return Registry::LeoRegistro(seccion, nombre);
    }
};

// The table key pads the code to two characters while the registry sections use it as it is: "7"
// becomes "LPTS17 0" to "LPTS17 3" in one and "Impresoras\7" in the other.
TEST_P(DefinicionDeImpresora, AOneCharacterCodeIsKeyedWithABlankAndReadBackWhole)
{
    ASSERT_TRUE(
        RutinasImpresion::GraboDefinicionImpresora(fiscal(QStringLiteral("7")), true, true));
    EXPECT_EQ(clavesTablas(QStringLiteral("LPTS1")),
              (QStringList{QStringLiteral("LPTS17 0"), QStringLiteral("LPTS17 1"),
                           QStringLiteral("LPTS17 2"), QStringLiteral("LPTS17 3")}));
    // mid() counts from 0, whereas defino() in the later tests counts from 1, so mid(35, 1) here
    // is position 36 there.
    const QString f0 = funcionTablas(QStringLiteral("LPTS17 0"));
    EXPECT_EQ(f0.mid(0, 30).trimmed(), QStringLiteral("Fiscal mostrador"));
    EXPECT_EQ(f0.mid(30, 6), QStringLiteral("MNA005"));
    EXPECT_EQ(f0.mid(79, 1), QStringLiteral("6"));
    // Row 2 holds the fiscal identity at fixed places: the box at 60, the brand padded to ten
    // characters from 70, the point of sale from 80 and the model in the last fifteen, 85 to 99.
    const QString f2 = funcionTablas(QStringLiteral("LPTS17 2"));
    EXPECT_EQ(f2.mid(60, 1), QStringLiteral("0"));
    EXPECT_EQ(f2.mid(70, 10), QStringLiteral("EPSON     "));
    EXPECT_EQ(f2.mid(80, 4), QStringLiteral("0003"));
    EXPECT_EQ(f2.mid(85, 15).trimmed(), QStringLiteral("TM-U220AF"));
    // The workstation keeps the kind and the description under the company's name, but the device
    // settings, such as the model, under the code alone.
    EXPECT_EQ(valor(QStringLiteral("Impresoras\\Ferreteria\\7"), QStringLiteral("Tipo")),
              QStringLiteral("Fiscal"));
    EXPECT_EQ(valor(QStringLiteral("Impresoras\\7"), QStringLiteral("Modelo")),
              QStringLiteral("TM-U220AF"));
    EXPECT_EQ(valor(QStringLiteral("Impresoras\\Ferreteria"), QStringLiteral("7")),
              QStringLiteral("Fiscal mostrador"));
    // No legend: neither it nor its letters are written.
    EXPECT_TRUE(
        valor(QStringLiteral("Impresoras\\7"), QStringLiteral("LeyendaFijaAlPie")).isEmpty());
    EXPECT_TRUE(
        valor(QStringLiteral("Impresoras\\7"), QStringLiteral("ComprobantesLeyendaFijaAlPie"))
            .isEmpty());

    const std::optional<DefinicionImpresora> d =
        RutinasImpresion::LeoDefinicionImpresora(QStringLiteral("7"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->tipo, QStringLiteral("F"));
    EXPECT_TRUE(d->habilitada);
    EXPECT_EQ(d->marca, QStringLiteral("EPSON"));
    EXPECT_EQ(d->puntoVenta, QStringLiteral("0003"));
    // The rows alone still give the fiscal identity where the workstation holds none.
    RutinasImpresion::BorroRegistroImpresora(QStringLiteral("7"));
    // Being enabled depends on the workstation's values and not on the rows, so removing those
    // values turns habilitada off while the model and point of sale still come from row 2.
    const std::optional<DefinicionImpresora> filas =
        RutinasImpresion::LeoDefinicionImpresora(QStringLiteral("7"));
    ASSERT_TRUE(filas);
    EXPECT_FALSE(filas->habilitada);
    EXPECT_EQ(filas->modelo, QStringLiteral("TM-U220AF"));
    EXPECT_EQ(filas->puntoVenta, QStringLiteral("0003"));
}

TEST_P(DefinicionDeImpresora, TheListingReadsTheDefinitionThroughTheSameRecord)
{
    ASSERT_TRUE(
        RutinasImpresion::GraboDefinicionImpresora(directa(QStringLiteral("5")), true, true));
    RegistroListado r;
    r.Destino = QStringLiteral("I");
    r.Impresora = QStringLiteral("5");
    RutinasImpresion::AbroListado(r);
    // Stops here on a cancelled listing, since the checks below read what opening it fills in.
    ASSERT_FALSE(r.Cancelado);
    EXPECT_EQ(r.TipoImpresora, QStringLiteral("D"));
    // The definition says "7" and the listing gets the number 7.
    EXPECT_EQ(r.Lineas, 7);
    EXPECT_EQ(r.Carro, QStringLiteral("L"));
    // "027015" is cut into 027 and 015, giving characters 27 and 15. In the next check "018300"
    // yields only character 18.
    EXPECT_EQ(r.FuenteComprimida, QString(QChar(27)) + QChar(15));
    // A group above 255 stands for nothing.
    EXPECT_EQ(r.FuenteNormal, QString(QChar(18)));
    EXPECT_EQ(r.Salto16, QString(QChar(27)) + QChar(50));
    RutinasImpresion::CierroListado(r);
}

TEST_P(DefinicionDeImpresora, AnOldRowsBinAndKeptPositionsSurviveAChange)
{
    // A Windows row written by an older version: the bin at 60-61, 84-86 blank, something of
    // its own at 71-79.
    defino(QStringLiteral("04"), 0,
           {{1, QStringLiteral("Laser")},
            {31, QStringLiteral("T")},
            {33, QStringLiteral("A")},
            {34, QStringLiteral("66")},
            {36, QStringLiteral("9")},
            {37, QStringLiteral("Una impresora de nombre muy largo")},
            {60, QStringLiteral("07")},
            {71, QStringLiteral("GUARDADO!")},
            {80, QStringLiteral("6")}});
    defino(QStringLiteral("04"), 1,
           {{1, QStringLiteral("Arial")},
            {36, QStringLiteral("Arial")},
            {80, QStringLiteral("10.50")},
            {90, QStringLiteral("8")}});
    // An empty row 2 still has to exist, because the save below updates the rows that are present
    // and the count of three depends on it.
    defino(QStringLiteral("04"), 2, {});
    std::optional<DefinicionImpresora> d =
        RutinasImpresion::LeoDefinicionImpresora(QStringLiteral("04"));
    ASSERT_TRUE(d);
    // The bin "07" sits in the old place, 60-61, and is read as three digits: "007".
    EXPECT_EQ(d->alimentacion, QStringLiteral("007"));
    EXPECT_EQ(d->tamanoNormal, QStringLiteral("10.50"));
    d->dispositivo = QStringLiteral("Una impresora de nombre todavia mas largo");
    d->driver = QStringLiteral("Controlador largo");
    d->alimentacion = QStringLiteral("7");
    // Row 3 was lost: the change rewrites the three rows there are.
    ASSERT_TRUE(RutinasImpresion::GraboDefinicionImpresora(*d, false, true));
    // A change does not create the missing fourth row, so the count stays at three.
    EXPECT_EQ(cuentaTablas(QStringLiteral("LPTS104")), 3);
    const QString f0 = funcionTablas(QStringLiteral("LPTS1040"));
    // The device name is cut to the 23 characters its place holds, 36 to 58. The old bin's two
    // positions right after it are blanked, or part of the former value would remain there.
    EXPECT_EQ(f0.mid(36, 23), QStringLiteral("Una impresora de nombre"));
    EXPECT_EQ(f0.mid(59, 2), QStringLiteral("  "));
    // The driver keeps eight characters in the row. The nine that follow belong to no field and
    // must come through a save untouched.
    EXPECT_EQ(f0.mid(62, 8), QStringLiteral("Controla"));
    EXPECT_EQ(f0.mid(70, 9), QStringLiteral("GUARDADO!"));
    // The bin "7" is written in its present place, padded to three digits.
    EXPECT_EQ(f0.mid(83, 3), QStringLiteral("007"));
    // The rows hold shortened names, so the full ones survive only in the workstation's values.
    EXPECT_EQ(valor(QStringLiteral("Impresoras\\04"), QStringLiteral("Nombre")),
              QStringLiteral("Una impresora de nombre todavia mas largo"));
    EXPECT_EQ(valor(QStringLiteral("Impresoras\\04"), QStringLiteral("Driver")),
              QStringLiteral("Controlador largo"));
}

TEST_P(DefinicionDeImpresora, ARowThatFailsLeavesNoRowAndNoWorkstationValue)
{
    {
        // The third statement fails, after part of the save has run. The block ends the fault
        // before the checks, which need a working connection.
        ConexionQueFalla falla(Gestion(), 3);
        EXPECT_FALSE(
            RutinasImpresion::GraboDefinicionImpresora(fiscal(QStringLiteral("09")), true, true));
        // Shows that the planned fault was reached, so the refusal was not caused by something
        // earlier.
        EXPECT_TRUE(falla.fallo());
    }
    EXPECT_EQ(cuentaTablas(QStringLiteral("LPTS109")), 0);
    EXPECT_TRUE(RutinasImpresion::LeoRegistroImpresora(QStringLiteral("09"), {}).isEmpty());

    // A change whose third row fails keeps the rows and the values as they were.
    ASSERT_TRUE(
        RutinasImpresion::GraboDefinicionImpresora(fiscal(QStringLiteral("09")), true, true));
    // Row 0 is the one that holds the description, so comparing it afterwards shows that a row
    // already rewritten was rolled back.
    const QString antes = funcionTablas(QStringLiteral("LPTS1090"));
    DefinicionImpresora otra = fiscal(QStringLiteral("09"));
    otra.descripcion = QStringLiteral("Otra descripcion");
    otra.modelo = QStringLiteral("TM-U950F");
    {
        ConexionQueFalla falla(Gestion(), 4); // the read, rows 0 and 1, then row 2
        EXPECT_FALSE(RutinasImpresion::GraboDefinicionImpresora(otra, false, true))
            << falla.sentencias().join(" / ").toStdString();
    }
    EXPECT_EQ(funcionTablas(QStringLiteral("LPTS1090")), antes);
    // The registry is no part of the database transaction, so the old model here shows that the
    // new values were not left behind either.
    EXPECT_EQ(
        RutinasImpresion::LeoRegistroImpresora(QStringLiteral("09"), QStringLiteral("Modelo")),
        QStringLiteral("TM-U220AF"));
}

TEST_P(DefinicionDeImpresora, DeletingRemovesEveryRowAndThisWorkstationsValues)
{
    ASSERT_TRUE(
        RutinasImpresion::GraboDefinicionImpresora(directa(QStringLiteral("12")), true, true));
    ASSERT_TRUE(
        RutinasImpresion::GraboDefinicionImpresora(directa(QStringLiteral("13")), true, true));
    // A key outside the usual 0 to 3 shows that the delete goes by the code's prefix and not by
    // four fixed keys.
    filaTablas(QStringLiteral("LPTS112x"), QString(100, QLatin1Char(' ')));
    ASSERT_TRUE(RutinasImpresion::EliminoImpresora(QStringLiteral("12")));
    EXPECT_EQ(cuentaTablas(QStringLiteral("LPTS112")), 0);
    // The neighbour "13" must keep its four rows and its values. It is also what the wildcard
    // reads below would wrongly find, as both "1%" and "_3" match it as patterns.
    EXPECT_EQ(cuentaTablas(QStringLiteral("LPTS113")), 4);
    EXPECT_TRUE(RutinasImpresion::LeoRegistroImpresora(QStringLiteral("12"), {}).isEmpty());
    EXPECT_FALSE(RutinasImpresion::LeoRegistroImpresora(QStringLiteral("13"), {}).isEmpty());
    // A code that is a LIKE wildcard reads only itself.
    EXPECT_FALSE(RutinasImpresion::LeoDefinicionImpresora(QStringLiteral("1%")));
    EXPECT_FALSE(RutinasImpresion::LeoDefinicionImpresora(QStringLiteral("_3")));
}

// Runs each TEST_P above once per test engine; without it they would have no engine to run on.
TMOX_MOTORES_DE_PRUEBA(DefinicionDeImpresora);

} // namespace
