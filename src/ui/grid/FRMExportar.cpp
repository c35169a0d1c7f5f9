/*
 * Turns the rows of a grid into a delimited text file, a tab-separated file or an HTML table on
 * disk. The constructor builds the form and presets its choices from the grid's selection;
 * changing the type resets the extension and which options are enabled. Aceptar checks the
 * separator and the file name, asks for confirmation, then locks the form and hands the final path
 * to Proceso, which collects the visible columns and streams the rows. One flag runs through the
 * whole writing chain, so a failure skips the remaining steps and leads to the file being
 * discarded. The extension and the format are separate: a typed suffix changes the name, while
 * tipo() decides the contents.
 */
#include "FRMExportar.h"

#include "ArchivosExportacion.h"
#include "Botonera.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "Grilla.h"
#include "ListaOpciones.h"
#include "RutinasGeneralesArchivos.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "SalidaListado.h"
#include "Sistema.h"
#include "TablasFilas.h"
#include "Twips.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kTituloExportar = QStringLiteral("Exportación de datos a Archivo");
// Key of the stored parameter that holds the last path: read by the constructor and written by
// Aceptar, in both cases just when the database is open.
const QString kParametroExportar = QStringLiteral("00138");

QLineEdit *texto(QWidget *padre, const char *nombre)
{
    auto *t = new QLineEdit(padre);
    t->setObjectName(QLatin1String(nombre));
    return t;
}

// The flag is tested first, so Gestion() is not reached when there is no connection.
bool baseAbierta()
{
    return ConexionGestion && Gestion().State() == 1;
}

} // namespace

// Both references are kept, not copied, so the grid and the row model must outlive the dialog. The
// signals are connected at the end, once the initial values are in place, which is why CambioTipo
// is called by hand before that.
FRMExportar::FRMExportar(Grilla &grilla, QAbstractItemModel &filas, QWidget *padre)
    : QDialog(padre), m_grilla(grilla), m_filas(filas)
{
    setObjectName(QStringLiteral("FRMExportar"));
    setWindowTitle(kTituloExportar);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Sistema::RelojDeArena reloj;

    // The order of these items is a contract: tipo() maps positions 0, 1 and 2 to its letters, and
    // Proceso casts the position in OPTRegistros straight to ArchivosExportacion::Registros.
    // Inserting or reordering an entry means changing those too.
    OPTArchivo = new ListaOpciones(this);
    OPTArchivo->setObjectName(QStringLiteral("OPTArchivo"));
    for (const char *t : {"Delimitado", "HTML", "XLS"})
        OPTArchivo->AddItem(QLatin1String(t));
    OPTRegistros = new ListaOpciones(this);
    OPTRegistros->setObjectName(QStringLiteral("OPTRegistros"));
    for (const char *t : {"Todos", "Seleccionados", "Activo"})
        OPTRegistros->AddItem(QLatin1String(t));
    auto *tipos = new QGroupBox(QStringLiteral("&Tipo de Archivo"), this);
    (new QVBoxLayout(tipos))->addWidget(OPTArchivo);
    auto *registros = new QGroupBox(QStringLiteral("&Registros"), this);
    (new QVBoxLayout(registros))->addWidget(OPTRegistros);

    m_opciones = new QGroupBox(QStringLiteral("Opciones"), this);
    TXTArchivo = texto(m_opciones, "TXTArchivo");
    CMDExaminar = new QPushButton(QStringLiteral("...."), m_opciones);
    CMDExaminar->setObjectName(QStringLiteral("CMDExaminar"));
    CMDExaminar->setAutoDefault(false);
    TXTSeparador = texto(m_opciones, "TXTSeparador");
    TXTEntrecomillado = texto(m_opciones, "TXTEntrecomillado");
    TXTEntrecomillado->setText(QStringLiteral("\""));
    CHKEncabezado = new QCheckBox(QStringLiteral("&Línea de encabezado  "), m_opciones);
    CHKEncabezado->setObjectName(QStringLiteral("CHKEncabezado"));
    CHKEncabezado->setChecked(true);
    TXTTag = texto(m_opciones, "TXTTag");
    auto *archivo = new QHBoxLayout;
    archivo->addWidget(TXTArchivo, 1);
    archivo->addWidget(CMDExaminar);
    auto *formulario = new QFormLayout(m_opciones);
    // The label's shortcut letter needs a widget to focus, and the file row is a layout holding
    // two of them, so the buddy is passed apart from what goes in the row.
    const auto fila = [&](const QString &rotulo, auto *campo, QWidget *destino) {
        auto *etiqueta = new QLabel(rotulo, m_opciones);
        etiqueta->setBuddy(destino);
        formulario->addRow(etiqueta, campo);
    };
    fila(QStringLiteral("A&rchivo"), archivo, TXTArchivo);
    fila(QStringLiteral("&Separador de campos"), TXTSeparador, TXTSeparador);
    fila(QStringLiteral("Caracter &entrecomillado"), TXTEntrecomillado, TXTEntrecomillado);
    formulario->addRow(CHKEncabezado);
    fila(QStringLiteral("&Nombre del TAG"), TXTTag, TXTTag);

    CMDAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    CMDCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    NombroAceptarCancelar(CMDAceptar, CMDCancelar);
    m_estado = new QLabel(this);
    m_estado->setObjectName(QStringLiteral("Label1"));
    m_estado->setAlignment(Qt::AlignCenter);
    m_estado->hide();
    auto *izquierda = new QVBoxLayout;
    izquierda->addWidget(tipos);
    izquierda->addWidget(registros);
    auto *arriba = new QHBoxLayout;
    arriba->addLayout(izquierda);
    arriba->addWidget(m_opciones, 1);
    auto *botones = FilaALaDerecha({CMDAceptar, CMDCancelar});
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(arriba);
    todo->addLayout(botones);
    todo->addWidget(m_estado);

    // Without an open database there is no remembered path, and the field starts with the current
    // company's folder instead.
    TXTArchivo->setText(baseAbierta() ? RutinasGenerales::LeoParametro(kParametroExportar)
                                      : DirectorioEmpresaActual);
    RutinasGenerales::InicializoFormulario(this);
    // Twips are 1/1440 of an inch, so at 96 dpi 2940 gives 196 pixels. Aceptar later raises the
    // height to 4410, which is 294 pixels, when the status line appears.
    setFixedHeight(Twips::APixeles(2940, logicalDpiY()));
    TXTSeparador->setText(SeparadorListaActual());
    OPTArchivo->setListIndex(0);
    OPTRegistros->setListIndex(0);
    const qsizetype seleccionadas = grilla.FilasSeleccionadas().size();
    if (seleccionadas == 1) {
        OPTRegistros->setItemEnabled(1, false);
        OPTRegistros->setListIndex(2);
    } else if (seleccionadas > 1) {
        OPTRegistros->setListIndex(1);
    }
    CambioTipo();

    connect(OPTArchivo, &ListaOpciones::Cambio, this, &FRMExportar::CambioTipo);
    connect(CMDExaminar, &QPushButton::clicked, this, &FRMExportar::Examinar);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMExportar::Aceptar);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// With nothing chosen the index is -1, which falls outside the table and counts as delimited.
QString FRMExportar::tipo() const
{
    static const char *const kTipos[] = {"D", "H", "X"};
    const int i = OPTArchivo->ListIndex();
    return i >= 0 && i < 3 ? QLatin1String(kTipos[i]) : QStringLiteral("D");
}

// Replaces m_extension, including one that Aceptar took from a typed name. Delimited enables the
// separator and the quote, HTML enables the tag, and the heading box is available to both types
// that are not HTML.
void FRMExportar::CambioTipo()
{
    const QString t = tipo();
    m_extension = t == QLatin1String("X")   ? QStringLiteral("XLS")
                  : t == QLatin1String("H") ? QStringLiteral("HTM")
                                            : QStringLiteral("TXT");
    TXTSeparador->setEnabled(t == QLatin1String("D"));
    TXTEntrecomillado->setEnabled(t == QLatin1String("D"));
    CHKEncabezado->setEnabled(t != QLatin1String("H"));
    TXTTag->setEnabled(t == QLatin1String("H"));
}

void FRMExportar::Examinar()
{
    if (RutinasGenerales::ElijoArchivo(QStringLiteral("A"), *TXTArchivo, DirectorioEmpresaActual,
                                       QStringLiteral("Todos los ") + m_extension +
                                           QStringLiteral(" (*.") + m_extension +
                                           QStringLiteral(");;Todos los Archivos (*)")))
        CMDAceptar->setFocus();
}

// The checks run from the cheapest to the questions; each one that fails returns with the form
// still enabled, so the user can correct the data and try again. Past the last question the dialog
// closes whatever the outcome of Proceso.
void FRMExportar::Aceptar()
{
    if (TXTSeparador->text().trimmed().isEmpty()) {
        TXTSeparador->setFocus();
        return;
    }
    TXTArchivo->setText(TXTArchivo->text().trimmed());
    if (TXTArchivo->text().isEmpty()) {
        TXTArchivo->setFocus();
        return;
    }
    if (!RutinasGenerales::ControloNombreArchivo(TXTArchivo->text())) {
        TXTArchivo->setFocus();
        return;
    }
    // The suffix of the file's own name, not a point in one of its folders.
    QString extension;
    const QString nombre = ArchivosExportacion::SinExtension(TXTArchivo->text(), &extension);
    // A typed suffix wins over that of the type: "clientes.csv" keeps csv, while "clientes" with
    // the delimited type becomes "clientes.TXT". The contents still follow tipo().
    if (!extension.isEmpty())
        m_extension = extension;
    // A path that ends in a slash names a folder with no file in it; adding the extension would
    // give a file called just ".TXT".
    if (nombre.endsWith(QLatin1Char('/')) || nombre.endsWith(QLatin1Char('\\'))) {
        Dialogos::MsgBox(QStringLiteral("No se ha Ingresado el Nombre del Archivo."),
                         Dialogos::Icono::Informacion, kTituloExportar);
        return;
    }
    const QString ruta = nombre + QLatin1Char('.') + m_extension;
    // The default answer is No, so pressing Enter by reflex does not overwrite an existing file.
    if (QFileInfo::exists(ruta) &&
        Dialogos::MsgBox(QStringLiteral("El archivo ") + ruta +
                             QStringLiteral(" ya Existe.\r\n\r\nDesea Borrarlo ?."),
                         Dialogos::Icono::Pregunta, kTituloExportar, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si) {
        TXTArchivo->setFocus();
        return;
    }
    // Stored before the last question, so the path is remembered even if the user then declines to
    // continue.
    if (baseAbierta())
        RutinasGenerales::GraboParametro(kParametroExportar, TXTArchivo->text());

    const qsizetype seleccionadas = m_grilla.FilasSeleccionadas().size();
    qsizetype cantidad = 1;
    if (OPTRegistros->ListIndex() == 0)
        cantidad = m_filas.rowCount() > 0 ? m_filas.rowCount() : seleccionadas;
    else if (OPTRegistros->ListIndex() == 1)
        cantidad = seleccionadas;
    if (Dialogos::MsgBox(QStringLiteral("Existe(n) ") + QString::number(cantidad) +
                             QStringLiteral(" registro(s). Desea continuar?"),
                         Dialogos::Icono::Pregunta, QStringLiteral("Exportar a Archivo"),
                         Dialogos::Botones::SiNo) != Dialogos::Respuesta::Si) {
        CMDAceptar->setFocus();
        return;
    }
    setFixedHeight(Twips::APixeles(4410, logicalDpiY()));
    // The controls are disabled before events are let through, so a second click on Aceptar cannot
    // start another export inside this one.
    for (QWidget *w : std::initializer_list<QWidget *>{OPTArchivo, OPTRegistros, m_opciones,
                                                       CMDAceptar, CMDCancelar})
        w->setEnabled(false);
    Sistema::DejoProcesarEventos();
    // An empty result means failure, already reported by Proceso; a result of zero is a valid
    // export with no rows and still gets the closing message.
    if (const std::optional<int> escritas = Proceso(ruta))
        Dialogos::MsgBox(QStringLiteral("Proceso terminado.\r\n\r\nSe ha(n) grabado ") +
                             QString::number(*escritas) + QStringLiteral(" registro(s)."),
                         Dialogos::Icono::Informacion, kTituloExportar);
    accept();
}

std::optional<int> FRMExportar::Proceso(const QString &ruta)
{
    // The wait cursor is held in an optional so that it can be released before the error box is
    // shown, not at the end of the method.
    std::optional<Sistema::RelojDeArena> reloj(std::in_place);
    m_estado->setText(QStringLiteral("Generando archivo ") + ruta);
    m_estado->show();
    Sistema::DejoProcesarEventos();

    // The visible columns, as the grid shows them, in its display order.
    const QTableView *vista = m_grilla.Vista();
    const QHeaderView *cabecera = vista->horizontalHeader();
    // Walks display positions and converts them to logical columns. If positions 0, 1, 2 show
    // columns 2, 0, 1 and column 0 is hidden, the result is {2, 1}. The bound on CantidadColumnas
    // keeps Columna(c) from being asked for a column the grid does not describe.
    std::vector<int> columnas;
    for (int posicion = 0; posicion < cabecera->count(); ++posicion) {
        const int c = cabecera->logicalIndex(posicion);
        if (c < m_grilla.CantidadColumnas() && !vista->isColumnHidden(c) &&
            m_grilla.Columna(c).Visible)
            columnas.push_back(c);
    }
    QStringList titulos;
    for (const int c : columnas)
        titulos << m_grilla.Columna(c).Caption;
    // The logical columns of the view are used as columns of m_filas, so both models must number
    // their columns alike.
    const auto textos = [&](int fila) {
        QStringList t;
        for (const int c : columnas)
            t << m_filas.index(fila, c).data(Qt::DisplayRole).toString();
        return t;
    };

    const QString t = tipo();
    const bool html = t == QLatin1String("H");
    // Types other than delimited use a tab and no quote character, whatever the disabled fields
    // contain.
    const QString separador =
        t == QLatin1String("D") ? TXTSeparador->text().trimmed() : QStringLiteral("\t");
    const QString comillas =
        t == QLatin1String("D") ? TXTEntrecomillado->text().trimmed() : QString();
    const auto linea = [&](const QStringList &valores) {
        QStringList campos;
        for (const QString &v : valores)
            campos << ArchivosExportacion::CampoDelimitado(v, separador, comillas);
        return campos.join(separador);
    };

    ArchivosExportacion::ArchivoExportado archivo(ruta);
    // From this point escrito carries the state: each later step runs if it is still true and
    // stores its own result in it.
    bool escrito = archivo.Abro();
    if (escrito && html)
        escrito = archivo.Bytes(ArchivosExportacion::InicioHtml(titulos, TXTTag->text()));
    else if (escrito && CHKEncabezado->isChecked())
        escrito = archivo.Linea(linea(titulos));
    const ArchivosExportacion::Filas filas{
        ArchivosExportacion::Registros(OPTRegistros->ListIndex()),
        m_grilla.FilasEnOrdenDeSeleccion(), m_grilla.FilaActual()};
    int escritas = 0;
    // The callback returns the result of the write, so the walk learns of a failure, and the
    // counter advances just for rows that were written.
    if (escrito)
        ArchivosExportacion::RecorroFilas(m_filas, filas, [&](int fila) {
            escrito = html ? archivo.Bytes(ArchivosExportacion::FilaHtml(textos(fila)))
                           : archivo.Linea(linea(textos(fila)));
            escritas += escrito ? 1 : 0;
            return escrito;
        });
    if (escrito && html)
        escrito = archivo.Bytes(ArchivosExportacion::FinHtml());
    // Termino is called when everything before it succeeded; its own failure also makes the export
    // fail.
    escrito = escrito && archivo.Termino();
    m_estado->clear();
    reloj.reset();
    if (!escrito) {
        archivo.Descarto();
        Dialogos::MsgBox(QStringLiteral("Error Nº: ") + QString::number(archivo.CodigoError()) +
                             QStringLiteral("\r\n   ") + archivo.Error() + QStringLiteral(": ") +
                             ruta + QStringLiteral("\r\n\r\n"),
                         Dialogos::Icono::Critico, kTituloExportar);
        return std::nullopt;
    }
    return escritas;
}
