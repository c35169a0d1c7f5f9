// Stock movement items made from a file on each engine: one list of articles and quantities as
// a legacy workbook, an .xlsx one and a TAB text gives the same items; each item passes the
// item dialog's checks; a file that cannot be read or a number cell holding text adds none; the
// dialog's refusals and the columns it remembers for the workstation.

#include "CargaAutomaticaMovimiento.h"
#include "ClsArticulo.h"
#include "ComboMultiColumna.h"
#include "DatosGenerales.h"
#include "EstacionDePrueba.h"
#include "FRMArtMovCargaAutomatica.h"
#include "RutasDePrueba.h"

#include <QFile>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using namespace CargaAutomaticaMovimiento;
using MovimientosStock::ItemsMovimiento;

// Checks the path from a user's choice of columns and rows to the items it adds. The fixture
// stores a movement code and four articles, eleccion gives a valid choice, cargo runs it through
// NuevoSegunArchivo and filas turns the resulting table into text to compare. Messages are read
// from the recorded dialogs, which are cleared before a step that counts them. The last test works
// on the choice alone and on the dialog that collects it.
const QString kTituloCarga = QStringLiteral("Alta Automática de Items de Movimientos de Artículos");

class CargaAutomaticaPrueba : public EstacionDePrueba
{
protected:
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        // A skip or a fatal failure in the base SetUp leaves that function only, so it is asked
        // for here before the connection is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The global settings are kept here and put back in TearDown, so the decimals set below do
        // not reach other tests.
        m_datos = DatosGenerales;
        DatosGenerales.DecimalCantidades = 2;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.NMOD.clear();
        // The code's data is laid out by position, counted from 0: VM at 15, E at 21 and 01 at 53
        // in a text of 100 blanks. The row must be stored before LeoCodigoMovimiento is asked for
        // EN below.
        QString f(100, QLatin1Char(' '));
        f.replace(15, 2, QStringLiteral("VM"));
        f[21] = QLatin1Char('E');
        f.replace(53, 2, QStringLiteral("01"));
        filaTablas(QStringLiteral("SI121EN"), f);
        // The articles of the price-list workbooks, one of them with serials.
        for (const char *a : {"A001", "1002", "A003", "S1"}) {
            ClsArticulo art;
            art.setConexionActiva(*ConexionGestion);
            art.setNUMERO(QLatin1String(a));
            art.setDESCRIP(QStringLiteral("ARTICULO ") + QLatin1String(a));
            art.setMODIFDESCR(QStringLiteral("N"));
            // S1 alone carries serials, which the test of the item checks relies on.
            art.setNROSERIE(a[0] == 'S' ? QStringLiteral("S") : QStringLiteral("N"));
            // This is where the 7,00 in the expected rows comes from: the choice names no price
            // column.
            art.setPRULTCPAML(7);
            ASSERT_TRUE(art.Grabar(QStringLiteral("I")));
        }
        m_codigo = MovimientosStock::LeoCodigoMovimiento(QStringLiteral("EN"));
    }
    void TearDown() override
    {
        DatosGenerales = m_datos;
        EstacionDePrueba::TearDown();
    }
    // Article in A, units in C, the deposit and the valuation fixed; rows 3 to 9999.
    static Eleccion eleccion(const QString &archivo)
    {
        Eleccion e;
        e.archivo = archivo;
        e.columnas[Articulo] = QStringLiteral("A");
        // The sign @ in place of a column letter means that the value is the same for all rows and
        // comes from fijos. Index 0 there is the entry deposit and index 3 the valuation.
        e.columnas[DepositoEntrada] = QStringLiteral("@");
        e.fijos[0] = QStringLiteral("01");
        e.columnas[Valorizacion] = QStringLiteral("@");
        e.fijos[3] = QStringLiteral("D");
        e.columnas[Unidades] = QStringLiteral("C");
        // The first two rows of the test files hold a title and headings, or filler. The limits
        // are texts because the dialog can hand over something that is not a number.
        e.desde = QStringLiteral("3");
        e.hasta = QStringLiteral("9999");
        return e;
    }
    // Each call overwrites the same items.txt, so a path returned earlier then leads to the new
    // contents. The file is closed on return, before anything reads it.
    QString texto(const QByteArray &contenido)
    {
        const QString ruta = m_dir.filePath(QStringLiteral("items.txt"));
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return ruta;
    }
    // Article, deposit, quantity and price of each item of the table.
    static QStringList filas(const ItemsMovimiento &items)
    {
        QStringList l;
        for (int f = 0; f <= items.UltimaFila(); ++f)
            l << QStringList{items.Tabla()(f, ItemsMovimiento::Articulo),
                             items.Tabla()(f, ItemsMovimiento::Entrada),
                             items.Tabla()(f, ItemsMovimiento::Cantidad),
                             items.Tabla()(f, ItemsMovimiento::Precio)}
                     .join(QLatin1Char('|'));
        return l;
    }
    // Returns the number of items added. The class is E for both kinds of workbook and T for the
    // TAB text.
    int cargo(const Eleccion &e, const QString &clase, ItemsMovimiento &items)
    {
        return NuevoSegunArchivo(e, clase, m_codigo, QStringLiteral("0001"), 1, {}, items,
                                 kTituloCarga);
    }

    // The word struct is needed because the global variable DatosGenerales hides the type of the
    // same name.
    struct DatosGenerales m_datos;
    MovimientosStock::CodigoMovimiento m_codigo;
};

TEST_P(CargaAutomaticaPrueba, UnaListaComoXlsXlsxOTextoDaLosMismosItems)
{
    const QStringList esperados{QStringLiteral("A001|01|12,50|7,00"),
                                QStringLiteral("1002|01|3,00|7,00"),
                                QStringLiteral("A003|01|0,75|7,00")};
    // Column C, headed PRECIO, is read as the quantity. One value has a decimal point and another
    // a decimal comma, and both must be understood: 12.5 gives 12,50 and 0,75 stays 0,75.
    const QString txt = texto("Lista de precios de prueba\r\nCODIGO\tDESCRIPCION\tPRECIO\tALTA\r\n"
                              "A001\tTornillo\t12.5\t15/03/2024\r\n1002\tTuerca\t3\t02/01/2024\r\n"
                              "A003\tArandela\t0,75\t\r\n");
    for (const auto &[ruta, clase] :
         {std::pair{RutasDePrueba::Fixture(QStringLiteral("planillas/precios.xls")), "E"},
          std::pair{RutasDePrueba::Fixture(QStringLiteral("planillas/precios.xlsx")), "E"},
          std::pair{txt, "T"}}) {
        SCOPED_TRACE(ruta.toStdString());
        // A new table for each source keeps the count at 3 and the first mark at N0001.
        ItemsMovimiento items;
        EXPECT_EQ(cargo(eleccion(ruta), QLatin1String(clase), items), 3);
        EXPECT_EQ(filas(items), esperados);
        EXPECT_EQ(items.Marca(0), QStringLiteral("N0001"));
    }
    // The range of rows is kept to: row 4 alone.
    Eleccion una = eleccion(txt);
    // Both limits are included. Row 4 of the text is article 1002, after the title, the headings
    // and A001, so one item is expected.
    una.desde = una.hasta = QStringLiteral("4");
    ItemsMovimiento items;
    EXPECT_EQ(cargo(una, QStringLiteral("T"), items), 1);
    EXPECT_EQ(filas(items), QStringList{esperados.at(1)});
}

TEST_P(CargaAutomaticaPrueba, UnArchivoIlegibleOUnNumeroConTextoNoAgregaNada)
{
    const QString danado = m_dir.filePath(QStringLiteral("danado.xlsx"));
    {
        QFile f(danado);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The first four bytes are those of a ZIP archive, which an .xlsx is, so the file starts
        // like a workbook and fails further in. The block closes it before it is loaded.
        f.write("PK\x03\x04 no es un libro");
    }
    const struct
    {
        QString ruta;
        const char *clase;
    } casos[] = {
        {m_dir.filePath(QStringLiteral("no_existe.xlsx")), "E"},
        {danado, "E"},
        {m_dir.filePath(QStringLiteral("no_existe.txt")), "T"},
        {texto("x\r\ny\r\nA001\tT\tdoce\r\n1002\tT\t3\r\n"), "T"},
    };
    // In the text case row 4 is good, yet nothing is added: one quantity that is not a number
    // refuses the whole file.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ruta.toStdString());
        dialogos.olvido();
        ItemsMovimiento items;
        EXPECT_EQ(cargo(eleccion(c.ruta), QLatin1String(c.clase), items), 0);
        EXPECT_EQ(items.UltimaFila(), -1);
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados().first().icono, Dialogos::Icono::Critico);
    }
    // The messages still held are those of the last case, so the text with doce must stay at the
    // end of the table.
    EXPECT_EQ(dialogos.mostrados().first().texto,
              QStringLiteral("El valor doce de la fila 3 no es un número."));
}

TEST_P(CargaAutomaticaPrueba, CadaItemPasaLosControlesDelDialogo)
{
    // An article with serials and no serials typed is refused; an unknown one is told; the rest
    // come in.
    const QString txt = texto("-\r\n-\r\nS1\t\t2\r\nA001\t\t1\r\nZZZ\t\t1\r\n1002\t\t4\r\n");
    dialogos.olvido();
    ItemsMovimiento items;
    EXPECT_EQ(cargo(eleccion(txt), QStringLiteral("T"), items), 2);
    EXPECT_EQ(filas(items), (QStringList{QStringLiteral("A001|01|1,00|7,00"),
                                         QStringLiteral("1002|01|4,00|7,00")}));
    // The messages follow the order of the rows, so the first one is that of S1 in row 3.
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados().at(0).texto,
              QStringLiteral("Los números de serie Ingresados no coinciden con la cantidad."));
}

TEST_P(CargaAutomaticaPrueba, LasEleccionesSeRehusanConSuMensajeYSeRecuerdan)
{
    // foco is the name of the control that ControloEleccion returns, empty when the choice is
    // accepted. A null mensaje means that no dialog may appear, as with a missing file name, which
    // is refused by the focus alone.
    struct Caso
    {
        const char *nombre;
        std::function<void(Eleccion &)> cambio;
        const char *foco;
        const char *mensaje;
    };
    // Each case spoils one part of a valid choice. A fixed value left empty points to the control
    // with its index, 4 for the origin and 5 for the customs office. Equal limits, 7 and 7, are a
    // valid range of one row.
    const std::vector<Caso> casos{
        {"sin archivo", [](Eleccion &e) { e.archivo.clear(); }, "TXTArchivo", nullptr},
        {"origen fijo sin valor",
         [](Eleccion &e) { e.columnas[Origen] = QStringLiteral("@"); }, "COMValorFijo4",
         "Origen Inexistente."},
        {"aduana fija sin valor",
         [](Eleccion &e) { e.columnas[Aduana] = QStringLiteral("@"); }, "COMValorFijo5",
         "Aduana Inexistente."},
        {"desde cero", [](Eleccion &e) { e.desde = QStringLiteral("0"); }, "TXTDesdeFila",
         "El valor Desde en el cuadro de las Filas no puede ser menor que 1."},
        {"desde no numerico", [](Eleccion &e) { e.desde = QStringLiteral("x5"); },
         "TXTDesdeFila", "El valor Desde en el cuadro de las Filas no puede ser menor que 1."},
        {"hasta en blanco",
         [](Eleccion &e) {
             e.desde = QStringLiteral("5");
             e.hasta.clear();
         },
         "TXTHastaFila",
         "Ingrese el valor para el Hasta en el cuadro de las Filas, si no conoce el dato asigne "
         "una valor alto, por ejemplo 9999."},
        {"una fila", [](Eleccion &e) { e.desde = e.hasta = QStringLiteral("7"); }, "", nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The test does not create this file, and the last case is still accepted: the control
        // looks at the choice and leaves the reading to the load.
        Eleccion e = eleccion(QStringLiteral("archivo.xlsx"));
        c.cambio(e);
        dialogos.olvido();
        EXPECT_EQ(ControloEleccion(e, kTituloCarga), QLatin1String(c.foco));
        if (c.mensaje == nullptr) {
            EXPECT_TRUE(dialogos.mostrados().isEmpty());
            continue;
        }
        ASSERT_EQ(dialogos.mostrados().size(), 1);
        EXPECT_EQ(dialogos.mostrados().first().texto, QString::fromUtf8(c.mensaje));
    }

    // Article in "C" and units in "F", accepted in the workbook dialog, come back in the text
    // one.
    {
        // The block destroys the first dialog before the second is built, so what the second shows
        // was stored and not read from a live window.
        FRMArtMovCargaAutomatica d(QStringLiteral("E"), {}, {}, {});
        qobject_cast<QLineEdit *>(d.Control(QStringLiteral("TXTArchivo")))
            ->setText(QStringLiteral("libro.xlsx"));
        qobject_cast<ComboMultiColumna *>(d.Control(QStringLiteral("COMColumna0")))
            ->setValor(QStringLiteral("C"));
        qobject_cast<ComboMultiColumna *>(d.Control(QStringLiteral("COMColumna12")))
            ->setValor(QStringLiteral("F"));
        qobject_cast<QLineEdit *>(d.Control(QStringLiteral("TXTDesdeFila")))
            ->setText(QStringLiteral("2"));
        qobject_cast<QLineEdit *>(d.Control(QStringLiteral("TXTHastaFila")))
            ->setText(QStringLiteral("50"));
        // Mostrar waits for the user, so the acceptance is queued beforehand and runs once the
        // dialog processes events. With d as context, the call is dropped if d is already gone.
        QTimer::singleShot(0, &d, [&d] { d.Acepto(); });
        Eleccion e;
        ASSERT_TRUE(d.Mostrar(e));
        EXPECT_EQ(e.archivo, QStringLiteral("libro.xlsx"));
    }
    // The first dialog was opened for class E and this one for T, so the remembered columns are
    // shared by both. The deposit 01 and the valuation D arrive as arguments here, while the first
    // dialog got them empty.
    FRMArtMovCargaAutomatica otra(QStringLiteral("T"), QStringLiteral("01"), {},
                                  QStringLiteral("D"));
    const auto valor = [&otra](const char *nombre) {
        return qobject_cast<ComboMultiColumna *>(otra.Control(QLatin1String(nombre)))->Valor();
    };
    EXPECT_EQ(valor("COMColumna0"), QStringLiteral("C"));
    EXPECT_EQ(valor("COMColumna12"), QStringLiteral("F"));
    // The deposit given as an argument appears as a fixed value, hence the @ in its column.
    EXPECT_EQ(valor("COMColumna1"), QStringLiteral("@"));
    EXPECT_EQ(valor("COMValorFijo3"), QStringLiteral("D"));
    // A column that was not chosen comes back blank; it is trimmed because the blank may be made
    // of spaces.
    EXPECT_EQ(valor("COMColumna9").trimmed(), QString());
    EXPECT_EQ(qobject_cast<QLineEdit *>(otra.Control(QStringLiteral("TXTDesdeFila")))->text(),
              QStringLiteral("2"));
}

// Tests written with TEST_P run only once the suite is instantiated, here with the engines as
// parameter.
TMOX_MOTORES_DE_PRUEBA(CargaAutomaticaPrueba);

} // namespace
