// Code combos and lists: choosing, copying, their texts and the SQL conditions of the codes
// selected, the loaders of departments, sectors and buyers, and the masters' auxiliary fields.

#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "EditFecha.h"
#include "EditNumero.h"
#include "EditTexto.h"
#include "EmpresaDePrueba.h"
#include "ListaDeSeleccion.h"
#include "ListasDePrueba.h"
#include "PerfilUsuario.h"
#include "Recordset.h"
#include "RutinasDorselListas.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

// The list is emptied first, so one list can serve several cases in a row. The positions in
// elegidos count from zero in the order of textos, and they are marked last because their rows
// must exist by then.
void lleno(ListaDeSeleccion &lista, std::initializer_list<const char *> textos,
           std::initializer_list<int> elegidos = {})
{
    lista.Clear();
    for (const char *t : textos)
        lista.AddItem(QString::fromUtf8(t));
    for (int i : elegidos)
        lista.setSelected(i, true);
}

TEST(Listas, TextsOfTheSelectedCodes)
{
    ListaDeSeleccion lista;
    // An empty list: everything (nothing) is selected, and there is nothing to toggle.
    EXPECT_EQ(RutinasDorsel::ArmoLeyendaCodigos(lista), QStringLiteral("Todos"));
    EXPECT_TRUE(RutinasDorsel::ArmoListaDepositos(lista).isEmpty());
    RutinasDorsel::AlternoSeleccionLista(lista);

    lleno(lista, {"01-Central", "2-Norte", "03-Sur"});
    EXPECT_TRUE(RutinasDorsel::ArmoLeyendaCodigos(lista).isEmpty());
    EXPECT_TRUE(RutinasDorsel::ArmoListaDepositos(lista).isEmpty());
    // Both texts fit taking the first two characters of each item, not the code up to its dash.
    // "2-Norte" gives "2-", so the legend joins "01" and "2-" with a dash into "01-2-", and the
    // deposit list puts them side by side as "012-".
    lleno(lista, {"01-Central", "2-Norte", "03-Sur"}, {0, 1});
    EXPECT_EQ(RutinasDorsel::ArmoLeyendaCodigos(lista), QStringLiteral("01-2-"));
    EXPECT_EQ(RutinasDorsel::ArmoListaDepositos(lista), QStringLiteral("012-"));
    // A code of one character is filled with a blank in the deposit list, which keeps two places
    // per code: "A " and "03" make "A 03". The legend does not fill it: "A-03".
    lleno(lista, {"01-Central", "A", "03-Sur"}, {1, 2});
    EXPECT_EQ(RutinasDorsel::ArmoListaDepositos(lista), QStringLiteral("A 03"));
    EXPECT_EQ(RutinasDorsel::ArmoLeyendaCodigos(lista), QStringLiteral("A-03"));
    lleno(lista, {"01-Central", "03-Sur"}, {0, 1});
    EXPECT_EQ(RutinasDorsel::ArmoLeyendaCodigos(lista), QStringLiteral("Todos"));

    // The toggle follows the first item, whatever the others were.
    lleno(lista, {"01", "02", "03"}, {0, 2});
    // Item 0 is selected here, so all three end up cleared, item 1 included. In the next case item
    // 0 is not selected and all three end up selected, although item 1 already was.
    RutinasDorsel::AlternoSeleccionLista(lista);
    EXPECT_FALSE(lista.Selected(0) || lista.Selected(1) || lista.Selected(2));
    lleno(lista, {"01", "02", "03"}, {1});
    RutinasDorsel::AlternoSeleccionLista(lista);
    EXPECT_TRUE(lista.Selected(0) && lista.Selected(1) && lista.Selected(2));
    EXPECT_EQ(lista.ListIndex(), 0);

    // The target starts with a row of its own, so the comparison shows that the copy replaces the
    // rows instead of adding to them. The selected row (1) and the current row (2) differ on
    // purpose: they are separate states and both must be carried over.
    ListaDeSeleccion copia;
    lleno(copia, {"99"});
    lleno(lista, {"01", "02", "03"}, {1});
    lista.setListIndex(2);
    RutinasDorsel::CopioLista(lista, copia);
    EXPECT_EQ(items(copia), QStringList({"01", "02", "03"}));
    EXPECT_TRUE(copia.Selected(1));
    EXPECT_FALSE(copia.Selected(0));
    EXPECT_EQ(copia.ListIndex(), 2);
}

TEST(Combos, ChoosingByValueAndCopying)
{
    ComboMultiColumna combo;
    // The second argument is the column that gives the combo's value, counted from zero: here
    // "10;Diez" is worth "10", while porNombre below uses column 1 and "Mensual;M" is worth "M".
    combo.ConfiguroColumnas(QStringLiteral(";"), 0, false, 2);
    // Each code is the beginning of the next one, so a search that matched only the start of a
    // value would stop at the wrong row.
    for (const char *fila : {"1;Uno", "10;Diez", "100;Cien"})
        combo.AddItem(QLatin1String(fila));
    RutinasGenerales::SeleccionoPorValor(combo, QStringLiteral("10"));
    EXPECT_EQ(combo.currentIndex(), 1);
    RutinasGenerales::SeleccionoPorValor(combo, QStringLiteral("1000"));
    EXPECT_EQ(combo.currentIndex(), -1);
    RutinasGenerales::AsignoCombo(combo, QStringLiteral("100"));
    EXPECT_EQ(combo.currentIndex(), 2);
    // The two ways of choosing differ when the value is missing: SeleccionoPorValor leaves no row
    // chosen (-1), AsignoCombo falls back to the first row.
    RutinasGenerales::AsignoCombo(combo, QStringLiteral("7"));
    EXPECT_EQ(combo.currentIndex(), 0);

    ComboMultiColumna porNombre;
    porNombre.ConfiguroColumnas(QStringLiteral(";"), 1, false, 2);
    for (const char *fila : {"Diaria;D", "Mensual;M"})
        porNombre.AddItem(QLatin1String(fila));
    RutinasGenerales::SeleccionoPorValor(porNombre, QStringLiteral("M"));
    EXPECT_EQ(porNombre.currentIndex(), 1);

    // The target is never configured and holds an old row. Its value "10" and its search mode 2
    // can therefore only come from the copy, which takes the settings along with the rows, the
    // widths and the current row.
    ComboMultiColumna copia;
    copia.AddItem(QStringLiteral("x;y"));
    combo.setColWidths(QStringLiteral("3;20"));
    combo.setCurrentIndex(1);
    RutinasDorsel::CopioCombo(combo, copia);
    EXPECT_EQ(items(copia), items(combo));
    EXPECT_EQ(copia.currentIndex(), 1);
    EXPECT_EQ(copia.ColWidths(), QStringLiteral("3;20"));
    EXPECT_EQ(copia.ModoBusqueda(), 2);
    EXPECT_EQ(copia.Valor(), QStringLiteral("10"));
}

TEST(Combos, PeriodicitiesAndStatisticGroupings)
{
    ComboMultiColumna combo;
    RutinasDorsel::CargoComboPeriodicidad(combo);
    EXPECT_EQ(items(combo), QStringList({"Diaria;D", "Semanal;W", "Quincenal;Q", "Mensual;M",
                                         "Trimestral;T", "Semestral;S", "Anual;A"}));
    // The loader leaves the monthly row chosen, not the first one. The value is the letter after
    // the semicolon.
    EXPECT_EQ(combo.Valor(), QStringLiteral("M"));

    // The combo still holds the periodicities, so the count of 22 also shows that the loader
    // empties it first. For "V" the last argument changes nothing: the second load gives the same
    // rows.
    RutinasDorsel::CargoComboEstadisticas(QStringLiteral("V"), combo, true);
    const QStringList ventas = items(combo);
    EXPECT_EQ(ventas.size(), 22);
    EXPECT_EQ(ventas.constFirst(), QStringLiteral("CLIENTE;A"));
    EXPECT_EQ(ventas.constLast(), QStringLiteral("SUCURSAL/ARTICULO;V"));
    EXPECT_EQ(combo.currentIndex(), 0);
    RutinasDorsel::CargoComboEstadisticas(QStringLiteral("V"), combo, false);
    EXPECT_EQ(items(combo), ventas);

    // For "C" the last argument decides the case of the descriptions: false leaves them mixed,
    // true gives capitals. The letters are not consecutive (row 1 is B, row 2 is D), so a row's
    // position cannot stand in for its letter.
    RutinasDorsel::CargoComboEstadisticas(QStringLiteral("C"), combo, false);
    EXPECT_EQ(combo.count(), 17);
    EXPECT_EQ(combo.List(1), QStringLiteral("Provincia/Codigo Postal;B"));
    EXPECT_EQ(combo.List(2), QStringLiteral("Condicion de Compra;D"));
    RutinasDorsel::CargoComboEstadisticas(QStringLiteral("C"), combo, true);
    EXPECT_EQ(combo.List(1), QStringLiteral("PROVINCIA/CODIGO POSTAL;B"));
    EXPECT_EQ(combo.Valor(), QStringLiteral("A"));
}

TEST(Combos, LookupHintsByKind)
{
    QLineEdit campo;
    RutinasGenerales::PongoAyudaBusqueda(QStringLiteral("A"), campo);
    EXPECT_EQ(campo.toolTip(), QStringLiteral("Haga click derecho para ver los Artículos o use el "
                                              "* para la búsqueda rápida"));
    RutinasGenerales::PongoAyudaBusqueda(QStringLiteral("I"), campo);
    EXPECT_EQ(campo.toolTip(), QStringLiteral("Haga click derecho para ver las Imputaciones o use "
                                              "el * para la búsqueda rápida"));
    // A kind that is not known gets the text of the Imputaciones instead of an empty hint.
    RutinasGenerales::PongoAyudaBusqueda(QStringLiteral("X"), campo);
    EXPECT_TRUE(campo.toolTip().contains(QLatin1String("Imputaciones")));
}

// Conditions that select exactly the rows wanted on each engine, with codes that hold an
// apostrophe and a backslash.
TEST(Combos, TheSellerBoundToTheUser)
{
    ComboMultiColumna combo;
    for (const char *v : {"001;Uno", "003;Tres"})
        combo.AddItem(QLatin1String(v));
    combo.setValor(QStringLiteral("001"));
    // The user, the level, eight zeros and the seller at 18-20.
    const QString perfil = QStringLiteral("JUAN    9") + QString(8, QLatin1Char('0'));
    // Eight characters of user, one of level and eight zeros make 17, so the three added here fall
    // at 18 to 20. Three blanks there mean no seller: the combo keeps its choice and stays
    // enabled.
    PerfilUsuario = perfil + QStringLiteral("   ");
    RutinasDorsel::FijoVendedorUsuario(combo);
    EXPECT_EQ(combo.Valor(), QStringLiteral("001"));
    EXPECT_TRUE(combo.isEnabled()) << "a user without a seller chooses any";
    PerfilUsuario = perfil + QStringLiteral("003");
    RutinasDorsel::FijoVendedorUsuario(combo);
    EXPECT_EQ(combo.Valor(), QStringLiteral("003"));
    EXPECT_FALSE(combo.isEnabled());
    // The profile is global. Left as it is, seller 003 would reach the tests that run after this
    // one.
    PerfilUsuario.clear();
}

// Gives each test a table with one row per code, so a condition is judged by the rows it brings
// back on the engine in use and not only by its text.
class Condiciones : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure in the base set-up only returns from that function. Without
        // this check the statements below would run although the company was not prepared.
        if (IsSkipped() || HasFatalFailure())
            return;
        ejecuto(QStringLiteral("CREATE TABLE MOVIMIENTOS (CODIGO VARCHAR(10))"));
        for (const QString &c : kCodigos)
            ejecuto(QStringLiteral("INSERT INTO MOVIMIENTOS VALUES (") +
                    ConexionGestion->Comillas(c) + QLatin1Char(')'));
    }
    // The condition goes straight after WHERE, so an empty one would make an invalid statement;
    // tests that expect an empty condition compare its text instead. The order by code makes the
    // rows comparable with a fixed list.
    QStringList elegidos(const QString &condicion)
    {
        QStringList t;
        Recordset rst =
            LecturaDe(*ConexionGestion, QStringLiteral("SELECT CODIGO FROM MOVIMIENTOS WHERE ") +
                                            condicion + QStringLiteral(" ORDER BY CODIGO"));
        for (; !rst.Eof(); rst.MoveNext())
            t << rst.Texto(QStringLiteral("CODIGO"));
        return t;
    }
    void relaciono(const char *usuario, const char *departamento, const char *sector)
    {
        ejecuto(QStringLiteral("INSERT INTO RUDITEMS (USUARIO, DEPARTAMENTO, SECTOR) VALUES (") +
                ConexionGestion->Comillas(QString::fromUtf8(usuario)) + QLatin1Char(',') +
                ConexionGestion->Comillas(QString::fromUtf8(departamento)) + QLatin1Char(',') +
                ConexionGestion->Comillas(QString::fromUtf8(sector)) + QLatin1Char(')'));
    }
    // The key is a fixed prefix followed by the code, as in "SI781" and "D1". An empty alfa02 is
    // written as NULL, not as an empty text.
    void tabla(const QString &clave, const QString &nombre, const QString &alfa02 = {})
    {
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE, FUNCION, ALFA01, ALFA02) VALUES (") +
                ConexionGestion->Comillas(clave) + QStringLiteral(", 'x', ") +
                ConexionGestion->Comillas(nombre) + QLatin1Char(',') +
                (alfa02.isEmpty() ? QStringLiteral("NULL") : ConexionGestion->Comillas(alfa02)) +
                QLatin1Char(')'));
    }

    // In the source "B\\" is a B and a single backslash. The codes are listed in the order in
    // which the expected results name them.
    const QStringList kCodigos{QStringLiteral("A'"), QStringLiteral("B\\"), QStringLiteral("CC"),
                               QStringLiteral("D"), QStringLiteral("xz")};
};

TEST_P(Condiciones, TheSelectedCodesAndNothingElse)
{
    ListaDeSeleccion lista;
    lleno(lista, {"A'-Comilla", "B\\-Barra", "CC-Doble", "D"});
    const QString columna = QStringLiteral("CODIGO");
    // None selected: a condition no code meets.
    EXPECT_EQ(RutinasDorsel::ArmoCondicionCodigos(lista, columna, {}),
              QStringLiteral("CODIGO='..'"));
    EXPECT_TRUE(elegidos(RutinasDorsel::ArmoCondicionCodigos(lista, columna, {})).isEmpty());
    // The selections add up from here on: one code, then two, then all four.
    lista.setSelected(0, true);
    EXPECT_EQ(elegidos(RutinasDorsel::ArmoCondicionCodigos(lista, columna, {})), QStringList{"A'"});
    lista.setSelected(1, true);
    EXPECT_EQ(elegidos(RutinasDorsel::ArmoCondicionCodigos(lista, columna, {})),
              QStringList({"A'", "B\\"}));
    EXPECT_TRUE(RutinasDorsel::ArmoCondicionCodigos(lista, columna, {})
                    .startsWith(QLatin1String("CODIGO IN (")));
    // Even with the whole list selected the condition still names the codes: the table's "xz",
    // which is not in the list, stays out.
    for (int i = 0; i < 4; ++i)
        lista.setSelected(i, true);
    EXPECT_EQ(elegidos(RutinasDorsel::ArmoCondicionCodigos(lista, columna, {})),
              QStringList({"A'", "B\\", "CC", "D"}));

    // A code list with blanks and empty parts; the prefix before each code.
    EXPECT_EQ(
        elegidos(RutinasDorsel::ArmoCondicionIN(QStringLiteral(" A' ;;  ; B\\;"), columna, {})),
        QStringList({"A'", "B\\"}));
    // A text without any code gives no condition at all, the opposite of a list with nothing
    // selected, whose condition no row meets.
    EXPECT_TRUE(RutinasDorsel::ArmoCondicionIN(QStringLiteral(" ; ;"), columna, {}).isEmpty());
    // The prefix goes before the code and not before the column: "C" and "C" look for "CC".
    EXPECT_EQ(elegidos(RutinasDorsel::ArmoCondicionIN(QStringLiteral("C;"), columna,
                                                      QStringLiteral("C"))),
              QStringList{"CC"});
}

TEST_P(Condiciones, AUserSeesOnlyTheDepartmentsAndSectorsRelatedToHim)
{
    relaciono("ANA", "A'", "CC");
    relaciono("ANA", "B\\", "CC");
    relaciono("ANA", "B\\", "D");
    relaciono("O'HARA", "D", "xz");
    const QString columna = QStringLiteral("CODIGO");
    EXPECT_EQ(
        elegidos(RutinasDorsel::ArmoCondicionDepartamentos(QStringLiteral(" ANA "), columna, {})),
        QStringList({"A'", "B\\"}));
    EXPECT_EQ(elegidos(RutinasDorsel::ArmoCondicionSectores(QStringLiteral("ANA"), columna, {})),
              QStringList({"CC", "D"}));
    EXPECT_EQ(
        elegidos(RutinasDorsel::ArmoCondicionDepartamentos(QStringLiteral("O'HARA"), columna, {})),
        QStringList{"D"});
    // Nobody's departments are no departments, never every one.
    EXPECT_EQ(RutinasDorsel::ArmoCondicionDepartamentos(QStringLiteral("NADIE"), columna, {}),
              QStringLiteral("CODIGO IN ('xz')"));
    // The whole text counts as one user name. If its apostrophe closed the literal, the rest would
    // hold for every row and the sectors of all users would come back.
    EXPECT_EQ(RutinasDorsel::ArmoCondicionSectores(QStringLiteral("NADIE' OR '1'='1"), columna, {}),
              QStringLiteral("CODIGO IN ('xz')"));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(Condiciones, TheLoadersOfDepartmentsSectorsAndBuyers)
{
    // The relations go in out of order and with D1 repeated, yet each department must come out
    // once and in order. D3 belongs only to BETO and must not show for ANA.
    relaciono("ANA", "D2", "S1");
    relaciono("ANA", "D1", "S2");
    relaciono("ANA", "D1", "S1");
    relaciono("BETO", "D3", "S1");
    // The blanks after the name are dropped when it is shown: "D1;Compras".
    tabla(QStringLiteral("SI781D1"), QStringLiteral("Compras  "));
    tabla(QStringLiteral("SI781D2"), QStringLiteral("Ventas"));
    tabla(QStringLiteral("SI781D3"), QStringLiteral("Otro"));
    tabla(QStringLiteral("SI751S1"), QStringLiteral("Insumos"));
    tabla(QStringLiteral("SI751S2"), QStringLiteral("Repuestos"));
    ComboMultiColumna combo;
    combo.AddItem(QStringLiteral("viejo;viejo"));
    RutinasDorsel::CargoComboDepartamentos(combo, QStringLiteral("ANA"));
    EXPECT_EQ(items(combo), QStringList({"D1;Compras", "D2;Ventas"}));
    EXPECT_EQ(combo.currentIndex(), 0);
    // Sectors depend on both the user and the department: ANA has S2 and S1 within D1.
    RutinasDorsel::CargoComboSectores(combo, QStringLiteral("ANA"), QStringLiteral("D1"));
    EXPECT_EQ(items(combo), QStringList({"S1;Insumos", "S2;Repuestos"}));
    // A user without relations empties the combo; the rows of the previous load do not remain.
    RutinasDorsel::CargoComboDepartamentos(combo, QStringLiteral("NADIE"));
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.currentIndex(), -1);

    // The article's own buyers (not the general one related to it) and every general buyer.
    tabla(QStringLiteral("SI811JUAN"), QStringLiteral("Juan"), QStringLiteral("N"));
    // For a buyer ALFA02 tells the general ones ("S") from those tied to articles ("N").
    tabla(QStringLiteral("SI811PEDRO"), QStringLiteral("Pedro"), QStringLiteral("N"));
    tabla(QStringLiteral("SI811GRAL"), QStringLiteral("General"), QStringLiteral("S"));
    tabla(QStringLiteral("SI811ZETA"), QStringLiteral("Zeta"), QStringLiteral("S"));
    for (const char *fila : {"('JUAN', 'ART''1')", "('PEDRO', 'OTRO')", "('GRAL', 'ART''1')"})
        ejecuto(QStringLiteral("INSERT INTO RCAITEMS (COMPRADOR, ARTICULO) VALUES ") +
                QLatin1String(fila));
    // The combo shows its rows sorted.
    RutinasDorsel::CargoComboCompradores(combo, QStringLiteral("ART'1"));
    // JUAN is there through the article and ZETA for being general. GRAL is both and appears once.
    // PEDRO is related to another article and stays out.
    EXPECT_EQ(items(combo), QStringList({"GRAL;General", "JUAN;Juan", "ZETA;Zeta"}));
    // A blank article has no buyers of its own, so only the general ones remain.
    RutinasDorsel::CargoComboCompradores(combo, QStringLiteral("  "));
    EXPECT_EQ(items(combo), QStringList({"GRAL;General", "ZETA;Zeta"}));
    EXPECT_TRUE(finales.isEmpty());
}

TEST_P(Condiciones, TheFourAuxiliaryFieldsOfAMaster)
{
    const auto definicion = [this](const char *clave, const QString &funcion) {
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE, FUNCION) VALUES (") +
                ConexionGestion->Comillas(QLatin1String(clave)) + QLatin1Char(',') +
                ConexionGestion->Comillas(funcion) + QLatin1Char(')'));
    };
    // The title fills 20 characters and the type letter comes right after it. The title is read as
    // UTF-8 so that the accented letter in "Límite" counts as one character in the filling.
    const auto f = [](const char *titulo, const char *resto) -> QString {
        return QString::fromUtf8(titulo).leftJustified(20, QLatin1Char(' ')) +
               QString::fromLatin1(resto);
    };
    definicion("SI511C01", f("Fecha Alta", "F"));
    // An unknown type is passed over without using up a place, so the four places go to C01, C03,
    // C04 and C05.
    definicion("SI511C02", f("Sin tipo", "X10"));
    // After the N come two digits for the integer part and two for the decimals: 08 and 03.
    definicion("SI511C03", f("Límite", "N0803"));
    // The 03 after the blank names the coded table. Its row "SI031011" gives the code 011, what is
    // left after "SI", "03" and "1".
    definicion("SI511C04", f("Rubro", "A03 03"));
    definicion("SI511C05", f("Nota", "A15"));
    definicion("SI511C06", f("Activo", "B"));
    definicion("SI511P01", f("Otro tipo", "F"));
    definicion("SI031011", QStringLiteral("Primero"));

    QWidget ventana;
    RutinasDorsel::ControlesAuxiliares c;
    for (std::size_t i = 0; i < 4; ++i) {
        // The window owns the controls and deletes them with itself; c only holds pointers to
        // them.
        c.etiquetas[i] = new QLabel(&ventana);
        c.fechas[i] = new EditFecha(&ventana);
        c.textos[i] = new EditTexto(&ventana);
        c.numeros[i] = new EditNumero(&ventana);
        c.combos[i] = new ComboMultiColumna(&ventana);
        // Showing a window also shows its children, except those hidden explicitly. Hiding them
        // all first means that one seen later was shown by the call under test.
        for (QWidget *w : std::initializer_list<QWidget *>{c.etiquetas[i], c.fechas[i], c.textos[i],
                                                           c.numeros[i], c.combos[i]})
            w->hide();
    }
    std::array<QString, 4> tipos;
    // Starts at a value that is not a place, so the checks below prove that the call sets it.
    int ultimo = 7;
    // A child is visible only if its window is shown as well; without this every isVisible below
    // would be false.
    ventana.show();
    PreparoCamposAuxiliares(QStringLiteral("C"), c, tipos, ultimo);
    EXPECT_EQ(ultimo, 3);
    const std::array<QString, 4> esperados{"F", "N", "A", "A"};
    EXPECT_EQ(tipos, esperados);
    EXPECT_EQ(c.etiquetas[0]->text(), QStringLiteral("Fecha Alta"));
    EXPECT_EQ(c.etiquetas[1]->text(), QStringLiteral("Límite"));
    EXPECT_TRUE(c.fechas[0]->isVisible());
    EXPECT_FALSE(c.textos[0]->isVisible());
    EXPECT_TRUE(c.numeros[1]->isVisible());
    EXPECT_EQ(c.numeros[1]->FmtIntDigits(), 8);
    EXPECT_EQ(c.numeros[1]->FmtDecDigits(), 3);
    // A text taking the codes of a coded table: a combo of that family.
    EXPECT_TRUE(c.combos[2]->isVisible());
    EXPECT_EQ(c.combos[2]->ColWidths(), QStringLiteral("03;20"));
    EXPECT_EQ(items(*c.combos[2]), QStringList{"011;Primero"});
    EXPECT_TRUE(c.textos[3]->isVisible());
    EXPECT_EQ(c.textos[3]->maxLength(), 15);
    // The fifth valid row is never read.
    EXPECT_FALSE(c.combos[3]->isVisible());
    EXPECT_FALSE(c.etiquetas[3]->text().isEmpty());

    std::array<QString, 4> tiposP;
    // No definition exists for this master: the last place used is -1, so a loop from 0 to ultimo
    // does nothing, and the types stay empty.
    PreparoCamposAuxiliares(QStringLiteral("A"), c, tiposP, ultimo);
    EXPECT_EQ(ultimo, -1);
    for (const QString &t : tiposP)
        EXPECT_TRUE(t.isEmpty());
}

// TEST_P cases run only for the parameters their suite is instantiated with. A new TEST_P on
// Condiciones is covered by this same line.
TMOX_MOTORES_DE_PRUEBA(Condiciones);

} // namespace
