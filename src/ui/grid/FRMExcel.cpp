/*
 * Lets the user pick columns, rows and a destination, and exports a grid's rows to an Excel
 * workbook or to a delimited text file. The constructor builds the controls and sets their first
 * state from the grid's selection; Aceptar checks the choices, locks them and runs ProcesoExcel,
 * which works row by row on the calling thread. Pending events are processed at each row, so the
 * buttons stay alive and can leave a letter in m_interrupcion: "G" stops and keeps what is
 * written, "C" stops and discards it. While m_exportando is set, Esc and a close request cannot
 * end the dialog under the running loop.
 */
#include "FRMExcel.h"

#include "ArchivosExportacion.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "Grilla.h"
#include "ListaOpciones.h"
#include "RegistroListado.h"
#include "RutinasGeneralesArchivos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "SalidaListado.h"
#include "Sistema.h"
#include "TablasFilas.h"
#include "Twips.h"

#include <QAbstractItemModel>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kTitulo = QStringLiteral("Exportación de datos a Microsoft Excel");
const QString kTituloArchivo = QStringLiteral("Salida archivo para Excel");
const QString kTituloFin = QStringLiteral("Pasaje a Excel");
// Key of the stored parameter that remembers the last output path between uses: read in the
// constructor, written in Aceptar.
const QString kParametro = QStringLiteral("00137");

QPushButton *botonNombrado(QWidget *padre, const char *nombre, const QString &texto)
{
    auto *b = new QPushButton(texto, padre);
    b->setObjectName(QLatin1String(nombre));
    // Push buttons in a QDialog are auto-default, so Enter in the file name field would press one
    // of them; this turns that off.
    b->setAutoDefault(false);
    return b;
}

// A value as a cell of the listing's spreadsheet output: a number as it is, "|" a date, "$" a
// text.
CeldaListado celda(const QVariant &valor)
{
    // Tested before the type, because a null QVariant can still carry a numeric type and would
    // come out as 0 instead of an empty cell.
    if (!valor.isValid() || valor.isNull())
        return {};
    switch (valor.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return CeldaListado::Numero(valor.toDouble());
    // Both kinds give the date alone: 5 March 2024 14:30 becomes "|05/03/2024", without its time.
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        // Marked as a date and written day first, the form the workbook's writer reads back.
        return QLatin1Char('|') + valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    default:
        // The mark keeps digits held as text from being taken for a number: the string "00123"
        // goes out as "$00123". Types not named above, booleans among them, come here too.
        return QLatin1Char('$') + valor.toString();
    }
}

} // namespace

// The row model is used by reference throughout the export, so it must outlive the dialog. The
// order below matters: the destinations are filled before CambioDestino reads them, and the column
// list before its marks are set.
FRMExcel::FRMExcel(Grilla &grilla, QAbstractItemModel &filas, QWidget *padre)
    : QDialog(padre), m_grilla(grilla), m_filas(filas)
{
    setObjectName(QStringLiteral("FRMExcel"));
    setWindowTitle(kTitulo);
    // With only the title hint, the window has no close button; the ways out are the buttons and
    // Esc.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Sistema::RelojDeArena reloj;

    m_columnas = new QGroupBox(QStringLiteral("C&olumnas a exportar"), this);
    LSTColumnas = new QListWidget(m_columnas);
    LSTColumnas->setObjectName(QStringLiteral("LSTColumnas"));
    CMDMarcar = botonNombrado(m_columnas, "CMDMarcar", QStringLiteral("&Marcar Todas"));
    CMDDesmarca = botonNombrado(m_columnas, "CMDDesmarca", QStringLiteral("&Desmarcar Todas"));
    CMDSeleccionadas =
        botonNombrado(m_columnas, "CMDSeleccionadas", QStringLiteral("Marcar Se&leccionadas"));
    auto *marcas = new QVBoxLayout;
    marcas->addWidget(CMDMarcar);
    marcas->addWidget(CMDDesmarca);
    marcas->addWidget(CMDSeleccionadas);
    marcas->addStretch();
    auto *columnas = new QHBoxLayout(m_columnas);
    columnas->addWidget(LSTColumnas, 1);
    columnas->addLayout(marcas);

    m_salida = new QGroupBox(QStringLiteral("&Salida"), this);
    COMImpresoras = new QComboBox(m_salida);
    COMImpresoras->setObjectName(QStringLiteral("COMImpresoras"));
    TXTArchivo = new QLineEdit(m_salida);
    TXTArchivo->setObjectName(QStringLiteral("TXTArchivo"));
    CMDExaminar = botonNombrado(m_salida, "CMDExaminar", QStringLiteral("...."));
    OPTRegistros = new ListaOpciones(m_salida);
    OPTRegistros->setObjectName(QStringLiteral("OPTRegistros"));
    for (const char *opcion : {"Todos", "Seleccionados", "Activo"})
        OPTRegistros->AddItem(QLatin1String(opcion));
    auto *archivo = new QHBoxLayout;
    archivo->addWidget(TXTArchivo, 1);
    archivo->addWidget(CMDExaminar);
    auto *etiquetaArchivo = new QLabel(QStringLiteral("A&rchivo"), m_salida);
    etiquetaArchivo->setBuddy(TXTArchivo);
    auto *etiquetaRegistros = new QLabel(QStringLiteral("&Registros"), m_salida);
    etiquetaRegistros->setBuddy(OPTRegistros);
    auto *salida = new QFormLayout(m_salida);
    salida->addRow(COMImpresoras);
    salida->addRow(etiquetaArchivo, archivo);
    salida->addRow(etiquetaRegistros, OPTRegistros);

    CMDAceptar = botonNombrado(this, "CMDAceptar", QStringLiteral("&Aceptar"));
    CMDCancelar = botonNombrado(this, "CMDCancelar", QStringLiteral("&Cancelar"));
    CMDGrabacionParcial =
        botonNombrado(this, "CMDGrabacionParcial", QStringLiteral("&Grabación Parcial"));
    CMDCancelarGrabacion =
        botonNombrado(this, "CMDCancelarGrabacion", QStringLiteral("Ca&ncelar Grabación"));
    // These two act on a running export, so they stay disabled until Aceptar starts one.
    CMDGrabacionParcial->setEnabled(false);
    CMDCancelarGrabacion->setEnabled(false);
    m_estado = new QLabel(this);
    m_estado->setObjectName(QStringLiteral("Label1"));
    m_estado->setAlignment(Qt::AlignCenter);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    m_estado->hide();
    ProgressBar->hide();
    auto *botones = new QHBoxLayout;
    botones->addWidget(CMDAceptar);
    botones->addWidget(CMDCancelar);
    botones->addWidget(CMDGrabacionParcial);
    botones->addWidget(CMDCancelarGrabacion);
    auto *arriba = new QHBoxLayout;
    arriba->addWidget(m_columnas, 1);
    arriba->addWidget(m_salida, 1);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addLayout(botones);
    todo->addWidget(m_estado);
    todo->addWidget(ProgressBar);

    // The remembered path has no extension, since Aceptar stores it stripped; the extension comes
    // from the destination. With nothing remembered, the field starts at the company's folder.
    m_archivoRecordado = RutinasGenerales::LeoParametro(kParametro).trimmed();
    if (m_archivoRecordado.isEmpty())
        m_archivoRecordado = DirectorioEmpresaActual;
    RutinasGenerales::InicializoFormulario(this);
    // The low height leaves out the status line and progress bar, which are hidden for now;
    // Aceptar raises it to 5340 twips when it shows them. At 96 dpi, 3330 twips are 222 pixels.
    setFixedHeight(Twips::APixeles(3330, logicalDpiY()));

    // Excel is offered only when a version was found, and then it comes first and is the default.
    // The entries' positions shift without it, so the code goes by the letter stored with each
    // entry, not by its index.
    if (VersionExcel != 0)
        COMImpresoras->addItem(QStringLiteral("Directo a Excel"), QStringLiteral("E"));
    COMImpresoras->addItem(QStringLiteral("Archivo csv"), QStringLiteral("C"));
    COMImpresoras->addItem(QStringLiteral("Archivo prn"), QStringLiteral("R"));
    COMImpresoras->addItem(QStringLiteral("Archivo txt"), QStringLiteral("T"));
    COMImpresoras->setCurrentIndex(0);
    // Called by hand because the combo's signal is connected further down, after the list is
    // filled.
    CambioDestino();

    const QTableView *vista = grilla.Vista();
    const bool seleccionables = vista->selectionMode() != QAbstractItemView::NoSelection;
    OPTRegistros->setListIndex(0);
    // Entry 1 is "Seleccionados": it is disabled when there are no selected rows, and becomes the
    // initial choice when there are some.
    if (!seleccionables || grilla.FilasSeleccionadas().isEmpty())
        OPTRegistros->setItemEnabled(1, false);
    else
        OPTRegistros->setListIndex(1);

    // The visible columns by their display position.
    const QHeaderView *cabecera = vista->horizontalHeader();
    // Fills two parallel lists indexed by display position, padding with empty strings as they
    // grow. With A shown at position 2, B hidden at 0 and C at 1, m_titulos ends as "", "C", "A".
    for (int c = 0; c < grilla.CantidadColumnas(); ++c) {
        const int posicion = cabecera->visualIndex(c);
        if (posicion < 0 || vista->isColumnHidden(c) || !grilla.Columna(c).Visible)
            continue;
        while (m_campos.size() <= posicion) {
            m_campos << QString();
            m_titulos << QString();
        }
        m_campos[posicion] = grilla.Columna(c).DataField;
        m_titulos[posicion] = grilla.Columna(c).Caption;
    }
    // Empty entries are the gaps of hidden columns, or columns without a caption; neither gets a
    // line in the list, so neither can be ticked. The rest appear in display order.
    for (const QString &titulo : std::as_const(m_titulos))
        if (!titulo.isEmpty()) {
            // The trailing spaces are part of the item's text, so code that compares it with a
            // caption has to trim it first.
            auto *item = new QListWidgetItem(titulo + QStringLiteral("  "), LSTColumnas);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    // selectedColumns gives only columns selected in full. Without one, everything starts ticked
    // and the button stays disabled, which also keeps MarcoSeleccionadas from running without a
    // selection model.
    if (vista->selectionModel() == nullptr ||
        vista->selectionModel()->selectedColumns().isEmpty()) {
        CMDSeleccionadas->setEnabled(false);
        MarcoTodas(true);
    } else {
        MarcoSeleccionadas();
    }

    connect(CMDMarcar, &QPushButton::clicked, this, [this] { MarcoTodas(true); });
    connect(CMDDesmarca, &QPushButton::clicked, this, [this] { MarcoTodas(false); });
    connect(CMDSeleccionadas, &QPushButton::clicked, this, &FRMExcel::MarcoSeleccionadas);
    connect(COMImpresoras, &QComboBox::currentIndexChanged, this, &FRMExcel::CambioDestino);
    connect(CMDExaminar, &QPushButton::clicked, this, &FRMExcel::Examinar);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMExcel::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Only leaves the letter; the row loop sees it after processing events, ends, and the output
    // is then closed normally with the rows written so far.
    connect(CMDGrabacionParcial, &QPushButton::clicked, this,
            [this] { m_interrupcion = QStringLiteral("G"); });
    connect(CMDCancelarGrabacion, &QPushButton::clicked, this, &FRMExcel::CancelarGrabacion);
}

// Title shown for a field, matched without regard to case; the first match in display order wins.
// A field that is not among the visible columns comes back as its own name. Empty entries are
// skipped so that an empty field name does not match the gap of a hidden column.
QString FRMExcel::BuscoNombre(const QString &campo) const
{
    for (qsizetype i = 0; i < m_campos.size(); ++i)
        if (m_campos[i].toUpper() == campo.toUpper() && !m_campos[i].isEmpty())
            return m_titulos[i];
    return campo;
}

void FRMExcel::keyPressEvent(QKeyEvent *evento)
{
    // Esc belongs to Cancel while the options are edited and to the cancel of the export
    // while it runs.
    if (evento->key() == Qt::Key_Escape) {
        if (m_exportando)
            CancelarGrabacion();
        else
            reject();
        // Esc stops here: QDialog's own handler would reject the dialog, even in the middle of an
        // export.
        return;
    }
    QDialog::keyPressEvent(evento);
}

// ProcesoExcel is still on the stack when a close request arrives during an export, and it goes on
// using these widgets, so the request is dropped.
void FRMExcel::closeEvent(QCloseEvent *evento)
{
    if (m_exportando)
        evento->ignore();
    else
        QDialog::closeEvent(evento);
}

// The letter stored with the chosen entry: "E" Excel, "C" csv, "R" prn, "T" txt.
QString FRMExcel::destino() const
{
    return COMImpresoras->currentData().toString();
}

// Anything other than "C" or "R" gives "txt", "E" included, so callers rule out Excel first or,
// like Examinar, have their button disabled for it.
QString FRMExcel::extension() const
{
    const QString d = destino();
    return d == QLatin1String("C")   ? QStringLiteral("csv")
           : d == QLatin1String("R") ? QStringLiteral("prn")
                                     : QStringLiteral("txt");
}

// Excel needs no file, so the path is emptied and disabled. Each change to a file destination puts
// the remembered path back, replacing what was typed since.
void FRMExcel::CambioDestino()
{
    const bool archivo = destino() != QLatin1String("E");
    TXTArchivo->setEnabled(archivo);
    CMDExaminar->setEnabled(archivo);
    TXTArchivo->setText(archivo ? m_archivoRecordado : QString());
}

void FRMExcel::Examinar()
{
    const QString ext = extension();
    if (RutinasGenerales::ElijoArchivo(QStringLiteral("A"), *TXTArchivo, DirectorioEmpresaActual,
                                       QStringLiteral("Todos los ") + ext + QStringLiteral(" (*.") +
                                           ext + QLatin1Char(')')))
        OPTRegistros->setFocus();
}

void FRMExcel::MarcoTodas(bool marcar)
{
    for (int i = 0; i < LSTColumnas->count(); ++i)
        LSTColumnas->item(i)->setCheckState(marcar ? Qt::Checked : Qt::Unchecked);
    LSTColumnas->setCurrentRow(0);
}

// Clears the marks, then ticks the entries whose trimmed caption equals that of a selected column.
// The list holds no column index, so the caption is the link; a selected column that is not listed
// is passed over.
void FRMExcel::MarcoSeleccionadas()
{
    MarcoTodas(false);
    const QTableView *vista = m_grilla.Vista();
    for (const QModelIndex &i : vista->selectionModel()->selectedColumns()) {
        const QString titulo = m_grilla.Columna(i.column()).Caption.trimmed();
        for (int j = 0; j < LSTColumnas->count(); ++j)
            if (LSTColumnas->item(j)->text().trimmed() == titulo)
                LSTColumnas->item(j)->setCheckState(Qt::Checked);
    }
    LSTColumnas->setCurrentRow(0);
}

// Turns the ticked captions into field names and these into column numbers, which serve for both
// the grid and the row model: the two must number their columns alike. The result follows the
// grid's own numbering, not the display order: with Price (2) shown before Code (0) and both
// ticked, it is 0, 2.
std::vector<int> FRMExcel::camposExportados() const
{
    QStringList elegidos;
    for (int j = 0; j < LSTColumnas->count(); ++j) {
        if (LSTColumnas->item(j)->checkState() != Qt::Checked)
            continue;
        const QString texto = LSTColumnas->item(j)->text().trimmed();
        for (int c = 0; c < m_grilla.CantidadColumnas(); ++c)
            if (m_grilla.Columna(c).Caption.trimmed() == texto) {
                elegidos << m_grilla.Columna(c).DataField.trimmed().toUpper();
                break;
            }
    }
    std::vector<int> campos;
    // Bounded by the shorter of the two, so no number is beyond the model's columns or the grid's.
    for (int c = 0; c < std::min(m_filas.columnCount(), m_grilla.CantidadColumnas()); ++c)
        if (elegidos.contains(m_grilla.Columna(c).DataField.trimmed().toUpper()))
            campos.push_back(c);
    return campos;
}

// Each check that fails returns with the dialog still open for correction. Once the user confirms
// the row count, the options are locked, the export runs to its end and the dialog closes.
void FRMExcel::Aceptar()
{
    bool alguna = false;
    for (int j = 0; j < LSTColumnas->count() && !alguna; ++j)
        alguna = LSTColumnas->item(j)->checkState() == Qt::Checked;
    if (!alguna) {
        Dialogos::MsgBox(QStringLiteral("No se ha seleccionado ninguna columna para exportar."),
                         Dialogos::Icono::Informacion, kTitulo);
        LSTColumnas->setFocus();
        return;
    }
    TXTArchivo->setText(TXTArchivo->text().trimmed());
    if (destino() != QLatin1String("E")) {
        if (TXTArchivo->text().isEmpty()) {
            TXTArchivo->setFocus();
            return;
        }
        // The file's own suffix gives way to the destination's; a point in a folder stays.
        const QString nombre = ArchivosExportacion::SinExtension(TXTArchivo->text());
        // Put back in the field because ProcesoExcel builds the output path from it; the path
        // tested below and the one written have to be the same.
        TXTArchivo->setText(nombre);
        // A path ending in a separator names a folder only.
        if (nombre.endsWith(QLatin1Char('/')) || nombre.endsWith(QLatin1Char('\\'))) {
            Dialogos::MsgBox(QStringLiteral("No se ha Ingresado el Nombre del Archivo."),
                             Dialogos::Icono::Informacion, kTituloArchivo);
            return;
        }
        const QString ruta = nombre + QLatin1Char('.') + extension();
        if (QFileInfo::exists(ruta) &&
            Dialogos::MsgBox(QStringLiteral("El archivo ") + ruta +
                                 QStringLiteral(" ya Existe. Desea Borrarlo ?."),
                             Dialogos::Icono::Pregunta, kTituloArchivo, Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
            return;
        // Stored before the final question, so the path is remembered even if the user then
        // answers no.
        RutinasGenerales::GraboParametro(kParametro, nombre);
    }
    // The option's index is cast straight to Registros, so the order of the options added in the
    // constructor must follow that enumeration.
    ArchivosExportacion::Filas filas{ArchivosExportacion::Registros(OPTRegistros->ListIndex()),
                                     m_grilla.FilasEnOrdenDeSeleccion(), m_grilla.FilaActual()};
    // Serves both the question and the range of the progress bar. Zero rows are not refused: the
    // user may go on.
    const int cantidad = ArchivosExportacion::CantidadFilas(m_filas, filas);
    if (Dialogos::MsgBox(QStringLiteral("Existe(n) ") + QString::number(cantidad) +
                             QStringLiteral(" registro(s). Desea continuar ?"),
                         Dialogos::Icono::Pregunta, QStringLiteral("Exportar a Excel"),
                         Dialogos::Botones::SiNo) != Dialogos::Respuesta::Si) {
        CMDAceptar->setFocus();
        return;
    }
    setFixedHeight(Twips::APixeles(5340, logicalDpiY()));
    // The export processes events as it runs, so enabled controls could change the choices midway
    // or start a second export from inside the first.
    m_columnas->setEnabled(false);
    m_salida->setEnabled(false);
    CMDAceptar->setEnabled(false);
    CMDCancelar->setEnabled(false);
    CMDGrabacionParcial->setEnabled(true);
    CMDCancelarGrabacion->setEnabled(true);
    CMDGrabacionParcial->setFocus();
    m_estado->show();
    ProgressBar->show();
    ProcesoExcel(cantidad);
    // Reached however the export ended, so an accepted result does not mean that data was written;
    // ProcesoExcel has already reported a failure.
    accept();
}

// Runs from within the event processing of the row loop, so the export waits while the question is
// open. Answering no leaves it to continue; yes leaves "C", which the loop sees at its next test.
void FRMExcel::CancelarGrabacion()
{
    if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea cancelar el envio a Excel?"),
                         Dialogos::Icono::Pregunta, kTitulo, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) == Dialogos::Respuesta::Si)
        m_interrupcion = QStringLiteral("C");
}

void FRMExcel::avance(int procesadas, int cantidad)
{
    m_estado->setText(QString::number(procesadas) + QStringLiteral(" de ") +
                      QString::number(cantidad) + QStringLiteral(" registros"));
    if (cantidad > 0)
        ProgressBar->setValue(std::min(procesadas, ProgressBar->maximum()));
    // Lets the new text and bar be painted and the clicks on the two stop buttons arrive, as the
    // export holds the thread.
    Sistema::DejoProcesarEventos();
}

void FRMExcel::ProcesoExcel(int cantidad)
{
    m_exportando = true;
    m_interrupcion.clear();
    // Gives 1 to 50 for 50 rows, 0 to 1 for a single row so that the bar has a step to move, and 1
    // to 1 for none, since Qt shows a 0 to 0 range as a busy indicator.
    ProgressBar->setMinimum(cantidad == 1 ? 0 : 1);
    ProgressBar->setMaximum(cantidad > 0 ? cantidad : ProgressBar->minimum());
    ProgressBar->setValue(ProgressBar->minimum());

    const std::vector<int> campos = camposExportados();
    QStringList titulos;
    // Titles run parallel to campos, so each heading stands over its own values.
    for (const int c : campos)
        titulos << BuscoNombre(m_grilla.Columna(c).DataField.trimmed());
    const ArchivosExportacion::Filas filas{
        ArchivosExportacion::Registros(OPTRegistros->ListIndex()),
        m_grilla.FilasEnOrdenDeSeleccion(), m_grilla.FilaActual()};
    int procesadas = 0;
    // Asked after each row: false, once either stop button has left its letter, ends the walk.
    const auto siguiente = [&] {
        Sistema::DejoProcesarEventos();
        return m_interrupcion.isEmpty();
    };

    if (destino() == QLatin1String("E")) {
        m_estado->setText(QStringLiteral("Creando un objeto Microsoft Excel"));
        FalloPlanilla fallo;
        const std::shared_ptr<SalidaListado> libro =
            CreoSalidaPlanilla(qsizetype(campos.size()), {}, &fallo, TextosPlanilla::ComoEstan);
        RegistroListado r;
        // Puts an empty cell before the row's own, so A, B goes out as empty, A, B. The cells
        // reach the writer through the shared CeldasListado, not as an argument, so it must be set
        // before each EscriboLinea.
        const auto escribo = [&](std::vector<CeldaListado> celdas) {
            celdas.insert(celdas.begin(), CeldaListado());
            CeldasListado = std::move(celdas);
            return libro->EscriboLinea(r);
        };
        std::optional<QString> error;
        if (libro) {
            m_estado->setText(QStringLiteral("Encabezando Columnas"));
            std::vector<CeldaListado> encabezados;
            // Marked as text, so a caption such as "2024" is not taken for a number.
            for (const QString &t : titulos)
                encabezados.emplace_back(QLatin1Char('$') + t);
            error = escribo(std::move(encabezados));
            ArchivosExportacion::RecorroFilas(m_filas, filas, [&](int fila) {
                avance(++procesadas, cantidad);
                std::vector<CeldaListado> celdas;
                for (const int c : campos)
                    celdas.push_back(celda(ArchivosExportacion::Valor(m_filas, fila, c)));
                // Keeps the first error and writes nothing after it. A failure in the headings is
                // caught here too: the first row is not written and the walk ends.
                error = error ? error : escribo(std::move(celdas));
                return !error && siguiente();
            });
            // The flag is true for a cancel or an error, and false for a partial stop, which
            // closes the workbook like a complete one.
            libro->Cierro(r, m_interrupcion == QLatin1String("C") || error.has_value());
        } else {
            error = QStringLiteral("No se pudo crear el libro.\n\n") + fallo.descripcion;
        }
        // Shared with other listings' output, so the last row is not left behind in it.
        CeldasListado.clear();
        m_exportando = false;
        if (error)
            Dialogos::MsgBox(*error, Dialogos::Icono::Critico, kTitulo);
        return;
    }

    // Must be built just as in Aceptar, which asked about overwriting this very path.
    const QString ruta = TXTArchivo->text() + QLatin1Char('.') + extension();
    m_estado->setText(QStringLiteral("Generando archivo ") + ruta);
    ArchivosExportacion::ArchivoExportado archivo(ruta);
    // Tab for txt; csv and prn both take the list separator in force.
    const QString separador =
        destino() == QLatin1String("T") ? QStringLiteral("\t") : SeparadorListaActual();
    const auto linea = [&](const QStringList &textos) {
        QStringList campos;
        for (const QString &t : textos)
            campos << ArchivosExportacion::CampoDelimitado(t, separador, {});
        const QString texto = campos.join(separador);
        // An empty line is skipped and counts as written. With two or more columns the separators
        // alone make the text non-empty, so this concerns exports of a single column.
        return texto.isEmpty() || archivo.Linea(texto);
    };
    bool escrito = archivo.Abro();
    if (escrito) {
        m_estado->setText(QStringLiteral("Encabezando Columnas"));
        escrito = linea(titulos);
        ArchivosExportacion::RecorroFilas(m_filas, filas, [&](int fila) {
            avance(++procesadas, cantidad);
            QStringList textos;
            for (const int c : campos)
                textos << ArchivosExportacion::TextoRegional(
                    ArchivosExportacion::Valor(m_filas, fila, c));
            // After a failed line, headings included, nothing more is written and the walk ends.
            escrito = escrito && linea(textos);
            return escrito && siguiente();
        });
    }
    // Cleared before the closing messages, as the row loop is over and there is nothing left to
    // interrupt.
    m_exportando = false;
    const bool cancelado = m_interrupcion == QLatin1String("C");
    // A cancel discards the file whatever was written. A partial stop takes the other branch and
    // is finished like a full export, provided that every line went well.
    if (cancelado)
        archivo.Descarto();
    else
        escrito = escrito && archivo.Termino();
    // A cancel is not reported as an error, even if a write had failed; it gets its own message
    // below.
    if (!escrito && !cancelado) {
        archivo.Descarto();
        Dialogos::MsgBox(
            TextoError(archivo.CodigoError(), archivo.Error() + QStringLiteral(": ") + ruta),
            Dialogos::Icono::Critico, kTituloFin);
        return;
    }
    // A partial stop also ends with "Proceso Terminado".
    Dialogos::MsgBox(cancelado ? QStringLiteral("Proceso Cancelado")
                               : QStringLiteral("Proceso Terminado"),
                     Dialogos::Icono::Informacion, kTituloFin);
}
