// The spreadsheet and file exports of a grid, read back: the workbook, the csv, prn and txt
// files, the delimited and tab files and the HTML table, over rows that a model gives page by
// page.

#include "ArchivosExportacion.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "FRMExcel.h"
#include "FRMExportar.h"
#include "Grilla.h"
#include "LibroDeCalculo.h"
#include "ListaOpciones.h"
#include "PaqueteDePrueba.h"
#include "PuestoDePrueba.h"
#include "TablasFilas.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <gtest/gtest.h>
namespace {

// Rows that come a page at a time, as a browse grid's do: NUMERO (text), DESCRIP (text),
// PRECIO (number), ALTA (date).
class FilasPaginadas final : public QAbstractTableModel
{
public:
    // With the default page of 3, the five sample rows arrive as three and then two. A new model
    // shows no rows until fetchMore is called for the first time.
    explicit FilasPaginadas(std::vector<QVariantList> filas, int pagina = 3)
        : m_filas(std::move(filas)), m_pagina(pagina)
    {
    }
    int rowCount(const QModelIndex &padre = {}) const override
    {
        // Counts the rows fetched so far, not those held in m_filas, so a reader that trusts
        // rowCount alone sees just the pages already read. The table is flat: a valid parent has
        // no children.
        return padre.isValid() ? 0 : m_leidas;
    }
    int columnCount(const QModelIndex &padre = {}) const override
    {
        return padre.isValid() ? 0 : 4;
    }
    QVariant data(const QModelIndex &i, int rol) const override
    {
        // A row that is held but not yet fetched answers with nothing, so code that reads ahead of
        // fetchMore gets empty values instead of data it should not have yet.
        if (!i.isValid() || i.row() >= m_leidas)
            return {};
        const QVariant &v = m_filas[std::size_t(i.row())][i.column()];
        if (rol == Qt::EditRole)
            return v;
        // The edit role above gives the stored value with its type, such as the double 12.5 or a
        // QDate; the display role gives text, such as "12.5" or "01/03/2024". A QVariant without a
        // value has no date type and ends up as an empty string.
        if (rol == Qt::DisplayRole)
            return v.metaType().id() == QMetaType::QDate
                       ? v.toDate().toString(QStringLiteral("dd/MM/yyyy"))
                       : v.toString();
        return {};
    }
    bool canFetchMore(const QModelIndex &padre) const override
    {
        return !padre.isValid() && m_leidas < int(m_filas.size());
    }
    void fetchMore(const QModelIndex &padre) override
    {
        if (!canFetchMore(padre))
            return;
        // The last page is cut to the rows that remain: with 3 of 5 read and pages of 3, min(6, 5)
        // gives 5, and the rows inserted are 3 to 4. The check above guarantees at least one new
        // row, so the range announced is never empty.
        const int hasta = std::min(m_leidas + m_pagina, int(m_filas.size()));
        beginInsertRows({}, m_leidas, hasta - 1);
        // The count changes between the begin and end calls, as Qt's models require, so an
        // attached view learns of the rows in step with rowCount.
        m_leidas = hasta;
        endInsertRows();
        // Counts the pages delivered; a call with nothing left to fetch returns before this line.
        ++paginas;
    }
    int paginas = 0;

private:
    std::vector<QVariantList> m_filas;
    int m_pagina;
    int m_leidas = 0;
};

// A grid over those rows: its columns, and the view's selection and current row.
class GrillaDePaginas final : public QWidget, public Grilla
{
public:
    // The view is a child of this widget and goes with it. The model is not owned: the view keeps
    // a pointer to it, so the rows must outlive the grid.
    explicit GrillaDePaginas(FilasPaginadas &filas) : m_vista(new QTableView(this))
    {
        m_vista->setModel(&filas);
        m_vista->setSelectionBehavior(QAbstractItemView::SelectRows);
        m_vista->setSelectionMode(QAbstractItemView::ExtendedSelection);
        (new QVBoxLayout(this))->addWidget(m_vista);
        // The position in this list is the model's column number, so captions and data match only
        // while both keep the same order. The first element names std::pair because the list's
        // type is deduced from it.
        for (const auto &[campo, titulo] : {std::pair{"NUMERO", "Número"},
                                            {"DESCRIP", "Descripción"},
                                            {"PRECIO", "Precio"},
                                            {"ALTA", "Alta"}})
            m_columnas.push_back(
                {.DataField = QLatin1String(campo), .Caption = QString::fromUtf8(titulo)});
        // Reads the first page, so a grid over the five sample rows starts with three of them.
        filas.fetchMore({});
    }
    QWidget *Control() override { return this; }
    QTableView *Vista() const override { return m_vista; }
    int CantidadColumnas() const override { return int(m_columnas.size()); }
    ColumnaGrilla Columna(int i) const override { return m_columnas[std::size_t(i)]; }
    void setColumna(int i, const ColumnaGrilla &c) override { m_columnas[std::size_t(i)] = c; }
    void QuitoColumna(int) override {}
    QString Texto(int fila, int columna) const override
    {
        return m_vista->model()->index(fila, columna).data().toString();
    }
    QList<int> FilasSeleccionadas() const override
    {
        QList<int> filas;
        // The selection model gives rows in the order of its ranges, which need not be the grid's
        // order; the sort below makes the result ascending whatever the order of selection.
        for (const QModelIndex &i : m_vista->selectionModel()->selectedRows())
            filas << i.row();
        std::sort(filas.begin(), filas.end());
        return filas;
    }
    bool EnlazadaADatos() const override { return true; }
    int BuscoPorInicio(const QString &, const QString &, int) override { return -1; }
    void Refresco() override {}

    void selecciono(std::initializer_list<int> filas)
    {
        // Each row is added to the selection, since no flag clears what was there. A row not
        // fetched yet has no valid index and is not selected: asking for 0 to 4 with one page read
        // selects 0, 1 and 2.
        for (const int f : filas)
            m_vista->selectionModel()->select(m_vista->model()->index(f, 0),
                                              QItemSelectionModel::Select |
                                                  QItemSelectionModel::Rows);
    }

private:
    QTableView *m_vista;
    std::vector<ColumnaGrilla> m_columnas;
};

// Each row carries a hard case for a writer: a list separator with quotes, a text that looks like
// a formula, a line break with no date, markup characters, and an empty text. The codes start with
// zeros, which are lost if they are taken for numbers. The tests name rows by their position here.
std::vector<QVariantList> cincoFilas()
{
    return {
        {QStringLiteral("00123"), QStringLiteral("Tornillo; \"fino\""), 12.5, QDate(2024, 3, 1)},
        {QStringLiteral("00124"), QStringLiteral("=1+1"), 3.0, QDate(2024, 3, 2)},
        {QStringLiteral("00125"), QStringLiteral("Dos\nlíneas"), -1.25, QVariant()},
        {QStringLiteral("00126"), QStringLiteral("<b>&</b>"), 0.0, QDate(2024, 12, 31)},
        {QStringLiteral("00127"), QString(), 1000.0, QDate(2025, 1, 1)},
    };
}

// Decodes one byte as one character, so accented headings compare equal only if the file was
// written in Latin-1. A file that cannot be opened gives "(no)", which no expected content
// matches, instead of an empty text.
QString leo(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QStringLiteral("(no)");
}

class Exportacion : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A base SetUp that skips or fails returns here normally, so the rest must be left out by
        // hand.
        if (IsSkipped() || HasFatalFailure())
            return;
        m_excel = VersionExcel;
        // VersionExcel is shared by the whole program: its value is kept for TearDown to put back,
        // and 0 is the starting point of each test. A test that wants the workbook sets 1 before
        // it builds the window.
        VersionExcel = 0;
        carpeta = salida.path() + QLatin1Char('/');
    }
    void TearDown() override
    {
        VersionExcel = m_excel;
        EmpresaDePrueba::TearDown();
    }
    // Finds a control by its object name and type; a wrong name or another type gives null, which
    // the callers mostly use without a check.
    template <class Control> static Control *hijo(QWidget &v, const char *nombre)
    {
        return v.findChild<Control *>(QLatin1String(nombre));
    }
    // Answers the questions of an export, in order.
    void respondo(std::initializer_list<Dialogos::Respuesta> respuestas)
    {
        // The answers must be queued before the accept button is clicked, because click() runs the
        // whole export, questions included, before it returns.
        for (const Dialogos::Respuesta r : respuestas)
            dialogos.respondo(r);
    }
    QStringList textos() const
    {
        QStringList t;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            t << m.texto;
        return t;
    }

    PuestoDePrueba puesto; // "," decimal mark: ";" separates the lists
    // Declared before the grid, whose view points to it: members are destroyed in reverse order,
    // so the grid goes first.
    FilasPaginadas filas{cincoFilas()};
    GrillaDePaginas grilla{filas};
    QTemporaryDir salida;
    QString carpeta;

private:
    qint32 m_excel = 0;
};

TEST_P(Exportacion, EveryRowIsReadPageByPageAndOnlyAsReached)
{
    QList<int> leidasAlVisitar;
    const int visitadas = ArchivosExportacion::RecorroFilas(
        filas, {ArchivosExportacion::Registros::Todos, {}, -1}, [&](int) {
            leidasAlVisitar << filas.rowCount();
            return true;
        });
    EXPECT_EQ(visitadas, 5);
    // Rows 0 to 2 are visited while three rows are read, and row 3 brings the second page. A walk
    // that fetched everything first would have seen 5 each time. The two pages counted below
    // include the one the grid read when it was built.
    EXPECT_EQ(leidasAlVisitar, (QList<int>{3, 3, 3, 5, 5}));
    EXPECT_EQ(filas.paginas, 2);
    // A stop asked by the caller stops the walk.
    FilasPaginadas otras(cincoFilas(), 2);
    // The row that asks for the stop is counted: row 0 goes on, row 1 stops, and the result is 2.
    // With pages of 2 that needs a single page, so the other three rows stay unread.
    EXPECT_EQ(ArchivosExportacion::RecorroFilas(otras, {}, [](int f) { return f < 1; }), 2);
    EXPECT_EQ(otras.rowCount(), 2);
    // With 2 of 5 rows read the total is not known and comes back as -1. The csv test finds the
    // same number in the question shown to the user.
    EXPECT_EQ(ArchivosExportacion::CantidadFilas(otras, {}), -1);
}

TEST_P(Exportacion, CsvWithTheMarkedColumnsQuotedAsTheStandardSays)
{
    FRMExcel v(grilla, filas);
    v.show();
    auto *lista = hijo<QListWidget>(v, "LSTColumnas");
    ASSERT_EQ(lista->count(), 4);
    // The list shows the caption with two blanks after it; the heading written to the file has
    // none.
    EXPECT_EQ(lista->item(1)->text(), QStringLiteral("Descripción  "));
    // Without a spreadsheet program the workbook is not offered.
    EXPECT_EQ(hijo<QComboBox>(v, "COMImpresoras")->currentText(), QStringLiteral("Archivo csv"));
    EXPECT_FALSE(hijo<ListaOpciones>(v, "OPTRegistros")->ItemEnabled(1));
    // An unmarked column leaves both the heading and the rows: the file checked below has no
    // codes.
    lista->item(0)->setCheckState(Qt::Unchecked);
    // A point in a folder's name stays; the file's own suffix gives way to csv.
    QDir(carpeta).mkdir(QStringLiteral("salida.v2"));
    hijo<QLineEdit>(v, "TXTArchivo")->setText(carpeta + QStringLiteral("salida.v2/datos.xls"));
    respondo({Dialogos::Respuesta::Si});
    hijo<QPushButton>(v, "CMDAceptar")->click();

    const QString ruta = carpeta + QStringLiteral("salida.v2/datos.csv");
    // A field is quoted when it holds the separator, a quote or a line break, with inner quotes
    // doubled. The comma in -1,25 needs none, because the separator is the semicolon. A missing
    // date leaves the row ending in a separator, and an empty description makes the last row begin
    // with one.
    EXPECT_EQ(leo(ruta), QStringLiteral("Descripción;Precio;Alta\r\n"
                                        "\"Tornillo; \"\"fino\"\"\";12,5;01/03/2024\r\n"
                                        "=1+1;3;02/03/2024\r\n"
                                        "\"Dos\nlíneas\";-1,25;\r\n"
                                        "<b>&</b>;0;31/12/2024\r\n"
                                        ";1000;01/01/2025\r\n"));
    EXPECT_EQ(textos(), (QStringList{QStringLiteral("Existe(n) -1 registro(s). Desea continuar ?"),
                                     QStringLiteral("Proceso Terminado")}));
    EXPECT_EQ(RutinasGenerales::LeoParametro(QStringLiteral("00137")),
              carpeta + QStringLiteral("salida.v2/datos"));
}

TEST_P(Exportacion, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo)
{
    const QString ruta = carpeta + QStringLiteral("lista.txt");
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("viejo");
    }
    // The pass without an answer comes first because it must find "viejo" still in place; the
    // second pass overwrites it. That one queues two answers, to replace the file and to continue.
    for (const bool borro : {false, true}) {
        SCOPED_TRACE(borro);
        dialogos.olvido();
        FRMExcel v(grilla, filas);
        v.show();
        auto *destino = hijo<QComboBox>(v, "COMImpresoras");
        // The destination is chosen by the data of its entry, not by position or caption: "T"
        // gives the tab separated txt file here, and "R" the prn file in the cancel test.
        destino->setCurrentIndex(destino->findData(QStringLiteral("T")));
        hijo<QLineEdit>(v, "TXTArchivo")->setText(carpeta + QStringLiteral("lista"));
        if (borro)
            respondo({Dialogos::Respuesta::Si, Dialogos::Respuesta::Si});
        hijo<QPushButton>(v, "CMDAceptar")->click();
        ASSERT_FALSE(dialogos.mostrados().isEmpty());
        EXPECT_EQ(dialogos.mostrados()[0].texto,
                  QStringLiteral("El archivo ") + ruta +
                      QStringLiteral(" ya Existe. Desea Borrarlo ?."));
        EXPECT_EQ(dialogos.mostrados()[0].titulo, QStringLiteral("Salida archivo para Excel"));
        const QString escrito = leo(ruta);
        if (!borro) {
            EXPECT_EQ(escrito, QStringLiteral("viejo"));
            continue;
        }
        const QStringList lineas = escrito.split(QStringLiteral("\r\n"));
        EXPECT_EQ(lineas.value(0), QStringLiteral("Número\tDescripción\tPrecio\tAlta"));
        // The field holds no tab, yet it is quoted because of its inner quotes.
        EXPECT_EQ(lineas.value(1),
                  QStringLiteral("00123\t\"Tornillo; \"\"fino\"\"\"\t12,5\t01/03/2024"));
    }
}

TEST_P(Exportacion, ACancelLeavesNoFileAndAPartialSaveKeepsTheRowsWritten)
{
    // Just the first page is read, so this selects rows 0 to 2 and leaves one row still to write
    // when the button is pressed at the second.
    grilla.selecciono({0, 1, 2, 3, 4});
    for (const char *boton : {"CMDCancelarGrabacion", "CMDGrabacionParcial"}) {
        SCOPED_TRACE(boton);
        dialogos.olvido();
        const QString ruta = carpeta + QLatin1String(boton) + QStringLiteral(".prn");
        FRMExcel v(grilla, filas);
        v.show();
        auto *destino = hijo<QComboBox>(v, "COMImpresoras");
        destino->setCurrentIndex(destino->findData(QStringLiteral("R")));
        hijo<QLineEdit>(v, "TXTArchivo")->setText(carpeta + QLatin1String(boton));
        // Continue, and (for the cancel) confirm it; the button is pressed at the second row.
        respondo({Dialogos::Respuesta::Si, Dialogos::Respuesta::Si});
        QPushButton *interrupcion = hijo<QPushButton>(v, boton);
        bool pulsado = false;
        QObject::connect(hijo<QProgressBar>(v, "ProgressBar"), &QProgressBar::valueChanged,
                         interrupcion, [&](int valor) {
                             // The signal arrives while the click on CMDAceptar below is still
                             // running, which is how the button gets pressed halfway through. The
                             // exchange lets it be pressed once, though later values also pass the
                             // test.
                             if (valor >= 2 && !std::exchange(pulsado, true))
                                 interrupcion->click();
                         });
        hijo<QPushButton>(v, "CMDAceptar")->click();
        const bool cancelo = QLatin1String(boton) == QLatin1String("CMDCancelarGrabacion");
        EXPECT_EQ(textos().last(), cancelo ? QStringLiteral("Proceso Cancelado")
                                           : QStringLiteral("Proceso Terminado"));
        EXPECT_EQ(QFileInfo::exists(ruta), !cancelo);
        if (!cancelo) {
            // Three line ends are the heading and two rows.
            EXPECT_EQ(leo(ruta).count(QStringLiteral("\r\n")), 3);
        }
    }
}

TEST_P(Exportacion, AnUnwritableFolderIsToldAndLeavesNoFile)
{
    // A folder that cannot be made: its parent is a file.
    const QString estorbo = carpeta + QStringLiteral("estorbo");
    {
        QFile f(estorbo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    FRMExcel v(grilla, filas);
    v.show();
    // Because the parent is a file, the path fails for any user, even one whose permissions would
    // let a read-only folder be written.
    hijo<QLineEdit>(v, "TXTArchivo")->setText(estorbo + QStringLiteral("/datos"));
    respondo({Dialogos::Respuesta::Si});
    hijo<QPushButton>(v, "CMDAceptar")->click();
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_TRUE(dialogos.mostrados()[1].texto.startsWith(QStringLiteral("Error Nº: ")));
    EXPECT_TRUE(dialogos.mostrados()[1].texto.contains(estorbo + QStringLiteral("/datos.csv")));
    EXPECT_EQ(dialogos.mostrados()[1].icono, Dialogos::Icono::Critico);
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files), QStringList{QStringLiteral("estorbo")});
}

TEST_P(Exportacion, TheWorkbookKeepsTextsAsTextsUnderWhiteOnBlueHeadings)
{
    // Set before the window is built, so that the workbook is offered and chosen. Its path comes
    // from the answer to a file question, not from the TXTArchivo box the other formats use.
    VersionExcel = 1;
    const QString ruta = carpeta + QStringLiteral("libro.xlsx");
    dialogos.respondoArchivo(ruta);
    grilla.selecciono({1, 2});
    FRMExcel v(grilla, filas);
    v.show();
    EXPECT_EQ(hijo<QComboBox>(v, "COMImpresoras")->currentText(),
              QStringLiteral("Directo a Excel"));
    EXPECT_EQ(hijo<ListaOpciones>(v, "OPTRegistros")->ListIndex(), 1);
    respondo({Dialogos::Respuesta::Si});
    hijo<QPushButton>(v, "CMDAceptar")->click();
    EXPECT_EQ(textos().value(0), QStringLiteral("Existe(n) 2 registro(s). Desea continuar ?"));

    LibroDeCalculo libro;
    ASSERT_TRUE(libro.abro(ruta)) << libro.error().toStdString();
    LibroDeCalculo::Celdas celdas;
    ASSERT_TRUE(libro.leoHoja(libro.hojas().value(0), celdas));
    ASSERT_EQ(celdas.size(), 3u);
    EXPECT_EQ(celdas[0], (QList<QVariant>{QStringLiteral("Número"), QStringLiteral("Descripción"),
                                          QStringLiteral("Precio"), QStringLiteral("Alta")}));
    EXPECT_EQ(celdas[1], (QList<QVariant>{QStringLiteral("00124"), QStringLiteral("=1+1"), 3.0,
                                          QDate(2024, 3, 2)}));
    // An empty date leaves its cell empty.
    EXPECT_EQ(celdas[2],
              (QList<QVariant>{QStringLiteral("00125"), QStringLiteral("Dos\nlíneas"), -1.25}));
    const QByteArray estilos = ParteDelPaquete(ruta, "xl/styles.xml");
    // Colours are written as alpha, red, green and blue: FFFFFFFF is opaque white and FF0000FF
    // opaque blue.
    EXPECT_TRUE(estilos.contains("rgb=\"FFFFFFFF\"")) << estilos.constData();
    EXPECT_TRUE(estilos.contains("rgb=\"FF0000FF\"")) << estilos.constData();
    EXPECT_TRUE(estilos.contains("style=\"medium\"")) << estilos.constData();
    const QByteArray hoja = ParteDelPaquete(ruta, "xl/worksheets/sheet1.xml");
    // No formula was made of the text "=1+1".
    EXPECT_FALSE(hoja.contains("<f>")) << hoja.constData();
}

// A text is sent to the workbook as stored, its outer blanks included (a code " 12" is not
// the code "12"); a text of blanks alone stays, as before.
TEST_P(Exportacion, TheWorkbookKeepsTheOuterBlanksOfTexts)
{
    VersionExcel = 1;
    const QString ruta = carpeta + QStringLiteral("blancos.xlsx");
    dialogos.respondoArchivo(ruta);
    FilasPaginadas conBlancos{{
        {QStringLiteral(" 0012"), QStringLiteral("  a ambos lados  "), 1.0, QDate(2024, 3, 1)},
        {QStringLiteral("0013 "), QStringLiteral("   "), 2.0, QDate(2024, 3, 2)},
    }};
    GrillaDePaginas suya{conBlancos};
    FRMExcel v(suya, conBlancos);
    v.show();
    respondo({Dialogos::Respuesta::Si});
    hijo<QPushButton>(v, "CMDAceptar")->click();

    LibroDeCalculo libro;
    ASSERT_TRUE(libro.abro(ruta)) << libro.error().toStdString();
    LibroDeCalculo::Celdas celdas;
    ASSERT_TRUE(libro.leoHoja(libro.hojas().value(0), celdas));
    ASSERT_EQ(celdas.size(), 3u);
    EXPECT_EQ(celdas[1].value(0).toString(), QStringLiteral(" 0012"));
    EXPECT_EQ(celdas[1].value(1).toString(), QStringLiteral("  a ambos lados  "));
    EXPECT_EQ(celdas[2].value(0).toString(), QStringLiteral("0013 "));
    EXPECT_EQ(celdas[2].value(1).toString(), QStringLiteral("   "));
}

TEST_P(Exportacion, DelimitedTabAndHtmlFilesAsTheGridShowsThem)
{
    // Each export gets a window of its own and a clean list of messages, so textos() speaks of the
    // last one. The types used are 0 for delimited, 1 for HTML and 2 for the tab file. The second
    // answer is there for a file that already exists, where the replace question comes before the
    // one to continue.
    const auto exporto = [&](int tipo, const QString &nombre, const QString &comillas,
                             const QString &tag = {}) {
        dialogos.olvido();
        FRMExportar v(grilla, filas);
        v.show();
        hijo<ListaOpciones>(v, "OPTArchivo")->setListIndex(tipo);
        hijo<QLineEdit>(v, "TXTArchivo")->setText(carpeta + nombre);
        hijo<QLineEdit>(v, "TXTSeparador")->setText(QStringLiteral(","));
        hijo<QLineEdit>(v, "TXTEntrecomillado")->setText(comillas);
        hijo<QLineEdit>(v, "TXTTag")->setText(tag);
        respondo({Dialogos::Respuesta::Si, Dialogos::Respuesta::Si});
        hijo<QPushButton>(v, "CMDAceptar")->click();
    };
    exporto(0, QStringLiteral("todo.csv"), QStringLiteral("\""));
    QStringList lineas = leo(carpeta + QStringLiteral("todo.csv")).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lineas.value(0), QStringLiteral("\"Número\",\"Descripción\",\"Precio\",\"Alta\""));
    // With a quote character given, numbers and dates are quoted too. The number keeps its decimal
    // point here, while the csv of the other window writes 12,5.
    EXPECT_EQ(lineas.value(1),
              QStringLiteral("\"00123\",\"Tornillo; \"\"fino\"\"\",\"12.5\",\"01/03/2024\""));
    // The rows written are reported, not the first page announced.
    EXPECT_EQ(textos().value(0), QStringLiteral("Existe(n) 3 registro(s). Desea continuar?"));
    // The question counted the 3 rows read so far; the walk then fetched the rest, so 5 were
    // written.
    EXPECT_EQ(textos().value(1),
              QStringLiteral("Proceso terminado.\r\n\r\nSe ha(n) grabado 5 registro(s)."));

    // No quote character: only what needs them is quoted.
    exporto(0, QStringLiteral("sin"), {});
    lineas = leo(carpeta + QStringLiteral("sin.TXT")).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lineas.value(1), QStringLiteral("00123,\"Tornillo; \"\"fino\"\"\",12.5,01/03/2024"));
    // Splitting at carriage return plus line feed keeps this row whole, since the break inside its
    // text is a line feed alone.
    EXPECT_EQ(lineas.value(3), QStringLiteral("00125,\"Dos\nlíneas\",-1.25,"));

    // The spreadsheet's tab file takes neither separator nor quotes from the boxes.
    exporto(2, QStringLiteral("hoja"), QStringLiteral("'"));
    lineas = leo(carpeta + QStringLiteral("hoja.XLS")).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lineas.value(2), QStringLiteral("00124\t=1+1\t3\t02/03/2024"));

    // HTML: written again, not added to, when the file exists and the user says so.
    exporto(1, QStringLiteral("tabla"), {}, QStringLiteral("lista\"x"));
    exporto(1, QStringLiteral("tabla"), {}, QStringLiteral("lista\"x"));
    EXPECT_EQ(textos().value(0),
              QStringLiteral("El archivo ") + carpeta +
                  QStringLiteral("tabla.HTM ya Existe.\r\n\r\nDesea Borrarlo ?."));
    QFile html(carpeta + QStringLiteral("tabla.HTM"));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    // The HTML file is decoded as UTF-8, unlike the text files that leo() reads as Latin-1.
    const QString t = QString::fromUtf8(html.readAll());
    EXPECT_EQ(t.count(QStringLiteral("<table")), 1);
    EXPECT_TRUE(t.contains(QStringLiteral("class=\"lista&quot;x\"")));
    EXPECT_TRUE(t.contains(QStringLiteral("<tr><th>Número</th><th>Descripción</th>")));
    EXPECT_TRUE(t.contains(QStringLiteral("<td>&lt;b&gt;&amp;&lt;/b&gt;</td>")));
    // Heading cells are th, so this counts the data rows alone.
    EXPECT_EQ(t.count(QStringLiteral("<tr><td>")), 5);
}

TEST_P(Exportacion, OneSelectedRowOffersAllOrTheCurrentOne)
{
    grilla.selecciono({2});
    grilla.setFilaActual(2);
    FRMExportar v(grilla, filas);
    v.show();
    auto *registros = hijo<ListaOpciones>(v, "OPTRegistros");
    // One selected row is not offered as a selection; entry 2, the current row, is chosen instead.
    // With two rows selected, the workbook test finds entry 1 chosen.
    EXPECT_FALSE(registros->ItemEnabled(1));
    EXPECT_EQ(registros->ListIndex(), 2);
    hijo<QLineEdit>(v, "TXTArchivo")->setText(carpeta + QStringLiteral("activo"));
    respondo({Dialogos::Respuesta::Si});
    hijo<QPushButton>(v, "CMDAceptar")->click();
    // The boxes for separator and quotes were left alone, so this also fixes their starting
    // values: a semicolon and double quotes. The missing date is written as an empty quoted field.
    EXPECT_EQ(leo(carpeta + QStringLiteral("activo.TXT")),
              QStringLiteral("\"Número\";\"Descripción\";\"Precio\";\"Alta\"\r\n"
                             "\"00125\";\"Dos\nlíneas\";\"-1.25\";\"\"\r\n"));
}

TMOX_MOTORES_DE_PRUEBA(Exportacion);

} // namespace
