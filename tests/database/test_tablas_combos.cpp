// The code lists filled from the coded table and the lookups of single entries by code, on
// SQLite and on PostgreSQL.

#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "EmpresaDePrueba.h"
#include "ListaDeSeleccion.h"
#include "ListasDePrueba.h"
#include "NumerosYParametros.h"
#include "TablasBusquedas.h"
#include "TablasCombos.h"

#include <gtest/gtest.h>

namespace {

// Each test stores rows in TABLAS through fila, runs the loaders or lookups under test and checks
// the combo or list items, the returned fields, the shared Encontrado flag and the messages
// captured in dialogos. Keys here are SI, a two-digit family, a 1 and then the code, so SI081CO is
// code CO of family 08. Positions quoted for the record text count from 1.
class CodigosDeTablas : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // Set after the base SetUp has run. The numeric fields in these tests are written with a
        // decimal point, such as "12.5", and are expected to read back as 12.5.
        RutinasGenerales::MarcasRegionales() = {QLatin1Char(','), QLatin1Char('.')};
    }

    void fila(const QString &clave, const QString &funcion)
    {
        // Both values are quoted by the open connection itself, so ConexionGestion has to be ready
        // before the first row is stored.
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES (") +
                ConexionGestion->Comillas(clave) + QLatin1Char(',') +
                ConexionGestion->Comillas(funcion) + QLatin1Char(')'));
    }

    // A voucher code: name, kind at 16-17 and single characters placed at their positions.
    void comprobante(const QString &codigo, const QString &tipo, QList<QPair<int, QChar>> marcas)
    {
        // "COMPROBANTE FA" has 14 characters, so padding to 15 puts the kind at 16-17. The padding
        // also truncates, which keeps the kind in place when the code is longer than three
        // characters.
        QString f = QStringLiteral("COMPROBANTE ") + codigo;
        f = f.leftJustified(15, QLatin1Char(' '), true) + tipo;
        // Padding to 100 before the marks are placed gives every position from 1 to 100 a
        // character to overwrite. Marks outside that range are not allowed for.
        f = f.leftJustified(100, QLatin1Char(' '));
        // Positions are 1-based and string indexes 0-based, so a mark for position 22 goes to
        // index 21.
        for (const auto &[posicion, c] : marcas)
            f[posicion - 1] = c;
        fila(QStringLiteral("SI121") + codigo, f);
    }
};

TEST_P(CodigosDeTablas, ElComboPoneElCodigoPrimeroYFiltraPorModo)
{
    // Padding the name to 37 puts the mode letter exactly at position 38. A different width would
    // move it away from the position that the filter reads.
    fila(QStringLiteral("SI081CO"),
         QStringLiteral("CONTADO").leftJustified(37) + QStringLiteral("V"));
    fila(QStringLiteral("SI081CC"), QStringLiteral("CUENTA CORRIENTE"));
    fila(QStringLiteral("SI081PR"),
         QStringLiteral("PROVEEDORES").leftJustified(37) + QStringLiteral("C"));
    ComboMultiColumna combo;
    RutinasDorsel::CargoComboTablas(combo, QStringLiteral("08"), 2, 30, QString());
    // The rows went in as CO, CC, PR and are expected back in code order. Loading also selects the
    // first entry, so Valor gives its code without any explicit selection.
    EXPECT_EQ(items(combo),
              (QStringList{QStringLiteral("CC;CUENTA CORRIENTE"), QStringLiteral("CO;CONTADO"),
                           QStringLiteral("PR;PROVEEDORES")}));
    EXPECT_EQ(combo.ListIndex(), 0);
    EXPECT_EQ(combo.Valor(), QStringLiteral("CC"));

    // "V": a sale condition, or one with nothing at position 38 (stored as a blank, or not
    // stored at all).
    RutinasDorsel::CargoComboTablas(combo, QStringLiteral("08"), 2, 30, QStringLiteral("V"));
    EXPECT_EQ(items(combo), (QStringList{QStringLiteral("CO;CONTADO")}));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
}

TEST_P(CodigosDeTablas, LasReglasDeFamiliaDejanFueraLasFilasSecundarias)
{
    // SI0710011 extends code 001 with a fourth character and holds secondary data of the same
    // entry, so only the 001 row may appear although the requested code width is 4.
    fila(QStringLiteral("SI071001"), QStringLiteral("TRANSPORTES DEL SUR"));
    fila(QStringLiteral("SI0710011"), QStringLiteral("RUTA 3 KM 50"));
    fila(QStringLiteral("SI021C01"), QStringLiteral("PERCEPCION IIBB"));
    fila(QStringLiteral("SI021C01A"), QStringLiteral("TASA CLASE A"));
    fila(QStringLiteral("SI021A21"), QStringLiteral("IVA 21"));
    ComboMultiColumna combo;
    RutinasDorsel::CargoComboTablas(combo, QStringLiteral("07"), 4, 30, QString());
    EXPECT_EQ(items(combo), QStringList{QStringLiteral("001;TRANSPORTES DEL SUR")});
    // Mode IC keeps the codes that start with C and drops that letter from the item: C01 shows as
    // "01 ", still padded to width 3. C01A is left out as a secondary row and A21 because of its
    // letter.
    RutinasDorsel::CargoComboTablas(combo, QStringLiteral("02"), 3, 15, QStringLiteral("IC"));
    EXPECT_EQ(items(combo), QStringList{QStringLiteral("01 ;PERCEPCION IIBB")});
}

TEST_P(CodigosDeTablas, ModosDeComprobantes)
{
    comprobante(QStringLiteral("FA"), QStringLiteral("FC"),
                {{22, QLatin1Char(' ')}, {26, QLatin1Char('S')}});
    comprobante(QStringLiteral("FB"), QStringLiteral("FC"), {{22, QLatin1Char('S')}});
    comprobante(QStringLiteral("NA"), QStringLiteral("NC"),
                {{22, QLatin1Char('E')}, {39, QLatin1Char('N')}});
    // Stored shorter than 22 characters: an empty position 22.
    fila(QStringLiteral("SI121VM"),
         QStringLiteral("VARIOS").leftJustified(15) + QStringLiteral("VM"));
    ComboMultiColumna combo;
    // The same combo is reloaded for each mode, so a load has to replace the earlier items rather
    // than add to them. Column 0 holds the code.
    const auto codigos = [&](const QString &modo) {
        RutinasDorsel::CargoComboTablas(combo, QStringLiteral("12"), 2, 30, modo);
        QStringList c;
        for (int i = 0; i < combo.ListCount(); ++i)
            c << combo.Columna(i, 0);
        return c;
    };
    EXPECT_EQ(codigos(QStringLiteral("CS")), QStringList{QStringLiteral("FA")});
    EXPECT_EQ(codigos(QStringLiteral("SC")), QStringList{QStringLiteral("FA")});
    EXPECT_EQ(codigos(QStringLiteral("FACFIS")), QStringList{QStringLiteral("FB")});
    EXPECT_EQ(codigos(QStringLiteral("PED")), QStringList{QStringLiteral("NA")});
    EXPECT_EQ(codigos(QStringLiteral("ART")), QStringList{QStringLiteral("VM")})
        << "an empty position passes an 'in' test";
    EXPECT_TRUE(codigos(QStringLiteral("VME")).isEmpty()) << "and fails an exact one";
    // The FAC mode takes its accepted kinds from this shared string, a list with a slash after
    // each kind. FA also has kind FC yet is expected out, so the kind is not the only condition.
    RespuestaConsulta = QStringLiteral("FC/FO/NC/");
    EXPECT_EQ(codigos(QStringLiteral("FAC")),
              (QStringList{QStringLiteral("FB"), QStringLiteral("NA")}));
    // The string is shared state, so it is emptied before other tests run. EXPECT failures do not
    // end the test, so this line is reached even after a mismatch.
    RespuestaConsulta.clear();
}

TEST_P(CodigosDeTablas, AgrupaPorPrefijoYFiltraPorCuenta)
{
    fila(QStringLiteral("SI721AB01"), QStringLiteral("PRIMERA"));
    fila(QStringLiteral("SI721AB02"), QStringLiteral("SEGUNDA"));
    fila(QStringLiteral("SI721CD01"), QStringLiteral("TERCERA"));
    ComboMultiColumna combo;
    // SEL gives one item per two-character prefix, named after its first row: AB01 and AB02
    // collapse into AB with the text PRIMERA.
    RutinasDorsel::CargoComboTablas(combo, QStringLiteral("72"), 2, 20, QStringLiteral("SEL"));
    EXPECT_EQ(items(combo),
              (QStringList{QStringLiteral("AB;PRIMERA"), QStringLiteral("CD;TERCERA")}));

    fila(QStringLiteral("SI711BANCO0000001X1"), QStringLiteral("DEPOSITO"));
    fila(QStringLiteral("SI711BANCO0000002X2"), QStringLiteral("EXTRACCION"));
    // The mode carries the account after EXT. The account BANCO0000001 must match the characters
    // that follow SI711 in the key, and the two characters after it, X1, become the item's code.
    RutinasDorsel::CargoComboTablas(combo, QStringLiteral("71"), 2, 20,
                                    QStringLiteral("EXTBANCO0000001"));
    EXPECT_EQ(items(combo), QStringList{QStringLiteral("X1;DEPOSITO")});
}

TEST_P(CodigosDeTablas, UnaFamiliaVaciaLoDice)
{
    // A key with zeros after the family is a heading row. It supplies the name used in the message
    // and does not count as an entry, so family 15 is still empty.
    fila(QStringLiteral("SI15000000000"), QStringLiteral("DEPOSITOS           02"));
    ComboMultiColumna combo;
    RutinasDorsel::CargoComboTablas(combo, QStringLiteral("15"), 2, 15, QString());
    RutinasDorsel::CargoComboTablas(combo, QStringLiteral("40"), 3, 20, QString());
    RutinasDorsel::CargoComboTablas(combo, QStringLiteral("72"), 2, 20, QStringLiteral("SEL"));
    // Three empty loads give only two messages, because the SEL load stays silent. ASSERT stops
    // the test here if the count differs, before the entries are indexed.
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("No existen datos para la opción DEPOSITOS.\nCargue los datos "
                             "dentro del menú de Opciones correspondiente."));
    // Family 40 has no heading row, so the message falls back to the table key.
    EXPECT_EQ(dialogos.mostrados()[1].texto, QStringLiteral("No existen datos para la tabla SI40"));
    EXPECT_EQ(dialogos.mostrados()[1].titulo, QStringLiteral("Carga de Combos"));
}

TEST_P(CodigosDeTablas, LasListasMarcanSusItems)
{
    // Not for listings (position 21).
    fila(QStringLiteral("SI15101"),
         QStringLiteral("CENTRAL").leftJustified(20) + QStringLiteral("N"));
    fila(QStringLiteral("SI15102"), QStringLiteral("SUCURSAL"));
    ListaDeSeleccion lista;
    // Loaded into a list, each item is a single text with the code and name joined by a dash, and
    // every item starts selected.
    RutinasDorsel::CargoComboTablas(lista, QStringLiteral("15"), 2, 15, QString());
    EXPECT_EQ(items(lista),
              (QStringList{QStringLiteral("01-CENTRAL"), QStringLiteral("02-SUCURSAL")}));
    EXPECT_TRUE(lista.Selected(0) && lista.Selected(1));

    RutinasSarvel::CargoListaDepositos(lista, QStringLiteral("DMOV"), false);
    EXPECT_EQ(items(lista),
              (QStringList{QStringLiteral("01-CENTRAL"), QStringLiteral("02-SUCURSAL")}));
    EXPECT_FALSE(lista.Selected(0) || lista.Selected(1));
    // The LSTA mode drops CENTRAL for its N at position 21 and keeps SUCURSAL, whose text ends
    // before that position. The DMOV load above ignores the mark. The last argument changes too,
    // and the items go from unselected to selected.
    RutinasSarvel::CargoListaDepositos(lista, QStringLiteral("LSTA"), true);
    EXPECT_EQ(items(lista), QStringList{QStringLiteral("02-SUCURSAL")});
    EXPECT_TRUE(lista.Selected(0));

    RutinasSarvel::CargoListaTablas(lista, QStringLiteral("15"), 2, 15);
    EXPECT_EQ(lista.ListCount(), 2);
    EXPECT_TRUE(lista.Selected(1));
}

TEST_P(CodigosDeTablas, ListasDePreciosTiposYVendedores)
{
    fila(QStringLiteral("SI20101"), QStringLiteral("MAYORISTA"));
    ComboMultiColumna combo;
    // Price lists put the name in the first column and the code in the second, the reverse of
    // CargoComboTablas.
    RutinasSarvel::CargoComboListas(combo);
    EXPECT_EQ(items(combo), QStringList{QStringLiteral("MAYORISTA;01")});

    // Each entry is a name padded to 30, the kind, then three cells marked with X. The number
    // passed to the loader picks the cell: 3 finds only FACTURA and 2 only RECIBO. The empty
    // entries at both ends must give no items.
    TablaTiposComprobante = {
        QString(),
        QStringLiteral("FACTURA").leftJustified(30) + QStringLiteral("| FC | X |   | X |"),
        QStringLiteral("RECIBO").leftJustified(30) + QStringLiteral("| RC |   | X |   |"),
        QString()};
    RutinasSarvel::CargoComboTiposComprobante(combo, 3);
    EXPECT_EQ(items(combo), QStringList{QStringLiteral("FACTURA;FC")});
    RutinasSarvel::CargoComboTiposComprobante(combo, 2);
    EXPECT_EQ(items(combo), QStringList{QStringLiteral("RECIBO;RC")});
    TablaTiposComprobante.clear();

    // VENDEDOR has no rows yet, so this load must report it. The exact comparison of titles also
    // proves that the earlier loads in this test showed nothing.
    RutinasSarvel::CargoComboVendedores(combo);
    EXPECT_EQ(dialogos.titulos(), QStringList{QStringLiteral("Carga de Vendedores")});
    ejecuto(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('02','  PEREZ JUAN ')"));
    ListaDeSeleccion lista;
    RutinasSarvel::CargoListaVendedores(lista);
    EXPECT_EQ(items(lista), QStringList{QStringLiteral("02 - PEREZ JUAN")});
}

TEST_P(CodigosDeTablas, BusquedasConValoresPorDefectoYEncontrado)
{
    fila(QStringLiteral("SI031BA"), QString());
    // Starting from a non-empty text shows that the lookup overwrites it with 20 blanks instead of
    // leaving the old value.
    QString nombre = QStringLiteral("previo");
    QString f;
    RutinasSarvel::LeoProvincia(QStringLiteral("BA"), nombre, f);
    EXPECT_TRUE(Encontrado) << "a row with an empty record is found";
    EXPECT_EQ(nombre, QString(20, QLatin1Char(' ')));
    EXPECT_EQ(f, QString(100, QLatin1Char(' ')));

    QString moneda;
    QString incluye;
    // No row exists for list 07, so the outputs take defaults, with the name built from the code
    // and padded to 15 characters. Encontrado is what tells these defaults from stored data.
    RutinasSarvel::LeoListaPrecios(QStringLiteral("07"), nombre, moneda, incluye, true, f);
    EXPECT_FALSE(Encontrado);
    EXPECT_EQ(nombre, QStringLiteral("Lista 07       "));
    EXPECT_EQ(moneda, QStringLiteral("L"));
    EXPECT_EQ(incluye, QStringLiteral("N"));
    EXPECT_EQ(dialogos.titulos(), QStringList{QStringLiteral("Listas de Precios")});

    // A number field that does not read as a number is 0.
    fila(QStringLiteral("SI011CJ"),
         QStringLiteral("CAJA").leftJustified(20) + QStringLiteral("doce    "));
    fila(QStringLiteral("SI011DO"),
         QStringLiteral("DOCENA").leftJustified(20) + QStringLiteral("    12.5"));
    // Starting at -1 tells a 0 written by the lookup from a variable it never touched.
    double unidades = -1;
    RutinasSarvel::LeoPresentacion(QStringLiteral("CJ"), nombre, unidades, false, f);
    EXPECT_EQ(unidades, 0.0);
    RutinasSarvel::LeoPresentacion(QStringLiteral("DO"), nombre, unidades, false, f);
    EXPECT_EQ(unidades, 12.5);
}

TEST_P(CodigosDeTablas, ImpuestosConSuRespaldoInterno)
{
    // VAT 21: name, letters at 19-23, rates at 26, 33, 40, 47 and 54, factor at 61.
    QString f = QStringLiteral("IVA 21%").leftJustified(18) + QStringLiteral("ABCDE  ") +
                QStringLiteral("  21.00") + QStringLiteral("  10.50") + QStringLiteral("   0.00") +
                QStringLiteral("  27.00") + QStringLiteral("  99.00") + QStringLiteral("7");
    fila(QStringLiteral("SI021A21"), f);
    RutinasSarvel::NombresImpuesto nombres;
    // Zeroed here because the unused fifth rate is checked later: the 99.00 in the record must not
    // show up as 0.99.
    RutinasSarvel::FactoresImpuesto factores{};
    QString c18;
    QString leida;
    RutinasSarvel::LeoImpuesto(QStringLiteral("A21"), c18, nombres, factores, true, leida);
    EXPECT_TRUE(Encontrado);
    EXPECT_EQ(nombres[3][0], QStringLiteral("IVA 21%        "));
    EXPECT_EQ(factores[3][0], 1.0) << "a factor outside 1 to 5 is 1";
    EXPECT_EQ(nombres[3][1], QStringLiteral("A"));
    EXPECT_DOUBLE_EQ(factores[3][1], 0.21);
    EXPECT_DOUBLE_EQ(factores[3][2], 0.105);
    EXPECT_DOUBLE_EQ(factores[3][4], 0.27);
    EXPECT_EQ(factores[3][5], 0.0) << "only four rates reach the callers";

    RutinasSarvel::TasaImpuesto tasa;
    RutinasSarvel::LeoTasaImpuesto(QStringLiteral("A21"), QString(), tasa, leida);
    EXPECT_EQ(tasa.tasas[0], 21.0) << "the rate lookup gives the rates as stored";
    EXPECT_EQ(tasa.tasas[4], 0.0);

    // No row is stored for I99, but it is answered internally as found and without a message. A99
    // below has no such fallback, so it reports the code and clears Encontrado.
    RutinasSarvel::LeoImpuesto(QStringLiteral("I99"), c18, nombres, factores, true, leida);
    EXPECT_TRUE(Encontrado);
    EXPECT_EQ(nombres[1][0], QStringLiteral("USO INTERNO"));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    RutinasSarvel::LeoImpuesto(QStringLiteral("A99"), c18, nombres, factores, true, leida);
    EXPECT_FALSE(Encontrado);
    EXPECT_EQ(dialogos.titulos(), QStringList{QStringLiteral("Código de Impuesto")});
}

TEST_P(CodigosDeTablas, CotizacionesYRetenciones)
{
    // The key ends in the date as year, month and day, so text order is date order. This record is
    // only ten characters long and has nothing stored for the second rate.
    fila(QStringLiteral("SI37120261201"), QStringLiteral("  1000.50 "));
    fila(QStringLiteral("SI37120261210"), QStringLiteral("  1010.00    1020.00"));
    double c1 = -1;
    double c2 = -1;
    QString f;
    RutinasSarvel::BuscoCotizacionFecha(QStringLiteral("20261130"), c1, c2, f);
    EXPECT_FALSE(Encontrado);
    EXPECT_EQ(c1, 0.0);
    EXPECT_EQ(c2, 0.0);
    // The lookup takes the latest row not after the date: the 5th uses the row of the 1st, and the
    // 31st uses that of the 10th. The 30th of November precedes both, so both rates are set to 0.
    RutinasSarvel::BuscoCotizacionFecha(QStringLiteral("20261205"), c1, c2, f);
    EXPECT_TRUE(Encontrado);
    EXPECT_EQ(c1, 1000.5);
    EXPECT_EQ(c2, 1000.5) << "a blank second rate is the first";
    RutinasSarvel::BuscoCotizacionFecha(QStringLiteral("20261231"), c1, c2, f);
    EXPECT_EQ(c2, 1020.0);

    fila(QStringLiteral("SI4911"),
         QStringLiteral("GANANCIAS").leftJustified(15) + QStringLiteral("     10000"));
    std::array<double, 8> importes{};
    std::array<double, 8> tasas{};
    double m1 = 0;
    double m2 = 0;
    QString nombre;
    QString letra;
    QString regimen;
    // The amount fills positions 16 to 25, right after the padded name. The record text returned
    // at the end is the continuation row's, so it is all blanks here, and the regime falls back to
    // "000".
    RutinasSarvel::LeoRetencionGanancias(QStringLiteral("1"), importes, tasas, m1, m2, nombre,
                                         letra, regimen, f);
    EXPECT_TRUE(Encontrado);
    EXPECT_EQ(m1, 10000.0);
    EXPECT_EQ(f, QString(100, QLatin1Char(' '))) << "no continuation row";
    EXPECT_EQ(regimen, QStringLiteral("000"));
}

TEST_P(CodigosDeTablas, ImputacionesDeFondosConElCodigoGenerico)
{
    // The stated return type forces a real QString. With Qt's string builder enabled, a deduced
    // type could be an expression still referring to the destroyed temporaries.
    const auto campos = [](const QString &a, const QString &b) -> QString {
        return a.leftJustified(12) + b.leftJustified(12);
    };
    // After SI581 come the three-character code and a two-digit row number: VFC with row 00 here,
    // and the generic V00 with rows 00 and 02 below.
    fila(QStringLiteral("SI581VFC00"), campos(QStringLiteral("1.1.01"), QStringLiteral("1.1.02")));
    fila(QStringLiteral("SI581V0000"), campos(QStringLiteral("9.9.01"), QString()));
    fila(QStringLiteral("SI581V0002"), campos(QStringLiteral("2.1.01"), QString()));
    QStringList cuentas;
    bool subfila02 = false;
    RutinasSarvel::LeoImputacionesFondos(QStringLiteral("VFC"), cuentas, subfila02);
    ASSERT_EQ(cuentas.size(), 91);
    // The generic row replaces the specific one entirely: 1.1.01 in slot 1 gives way to 9.9.01,
    // and 1.1.02 in slot 2 to a blank.
    EXPECT_EQ(cuentas[1], QStringLiteral("9.9.01")) << "the generic code's rows come over";
    EXPECT_EQ(cuentas[2], QString()) << "blanks included";
    EXPECT_EQ(cuentas[13], QStringLiteral("2.1.01"));
    EXPECT_EQ(cuentas[41], QStringLiteral("2.1.01")) << "an empty slot 41 takes slot 13";
    // VFC has no row 02 of its own, so the generic one is enough to set this flag.
    EXPECT_TRUE(subfila02);
}

TEST_P(CodigosDeTablas, CopiasYAduanas)
{
    // The first copy's settings take positions 17 to 26: 03 header lines, two more two-digit
    // numbers, 3 copies, format X, printer 7 and mail S.
    QString f = QStringLiteral("DUPLICADO").leftJustified(15) + QStringLiteral("S") +
                QStringLiteral("0304053X7S") + QString(33 - 26, QLatin1Char(' '));
    // The second block starts at 44 with the same layout, and its legend at 54. The S at 71 is the
    // last character, so the record ends before position 72.
    f = f.leftJustified(43) + QStringLiteral("1112132Y8N") + QStringLiteral("LEYENDA B");
    f = f.leftJustified(70) + QStringLiteral("S");
    const auto a = RutinasSarvel::DesarmoCopiaComprobante(f, QStringLiteral("b"));
    EXPECT_EQ(a.lineasCabecera, 3);
    EXPECT_EQ(a.copias, 3);
    EXPECT_EQ(a.formato, QStringLiteral("SI641X"));
    EXPECT_EQ(a.impresora, QStringLiteral("7 ")) << "position 72 missing gives a blank";
    EXPECT_EQ(a.mail, QStringLiteral("S"));
    // Case matters in the copy letter: "b" reads the block at 17 and "B" the one at 44.
    const auto b = RutinasSarvel::DesarmoCopiaComprobante(f, QStringLiteral("B"));
    EXPECT_EQ(b.lineasCabecera, 11);
    EXPECT_EQ(b.formato, QStringLiteral("SI641Y"));
    EXPECT_EQ(b.leyenda.trimmed(), QStringLiteral("LEYENDA B"));

    fila(QStringLiteral("SI06101"), QStringLiteral("ADUANA DE BUENOS AIRES   "));
    QString descripcion;
    RutinasSarvel::DescripcionAduana(QStringLiteral("01"), descripcion);
    EXPECT_EQ(descripcion, QStringLiteral("ADUANA DE BUENOS AIRES"));
    // Code 010 must not match the row of 01. With no row found, the description is the code
    // itself.
    RutinasSarvel::DescripcionAduana(QStringLiteral("010"), descripcion);
    EXPECT_EQ(descripcion, QStringLiteral("010"));
}

// TEST_P bodies run only once the suite is instantiated, which this macro does for the test
// engines. It must name the same fixture as the tests above.
TMOX_MOTORES_DE_PRUEBA(CodigosDeTablas);

} // namespace
