/*
 * Builds a dialog that asks the export web service for one of four code lists, shows the answer in
 * a grid and can copy selected rows into the system's tables. A list button leads to consulto,
 * which fetches the XML, turns it into a Recordset and loads m_lista; that list is then written
 * into m_filas, the array the grid is bound to. m_tipo remembers the kind of the last answer, so
 * agrego depends on a successful consulto before it. The rate and permit queries share the panel
 * but leave the list alone.
 */
#include "FRMComprobantesElectronicosII.h"

#include "AFIPWSConsultas.h"
#include "CodigosAfip.h"
#include "ComboMultiColumna.h"
#include "Dialogos.h"
#include "EditTexto.h"
#include "GrillaArreglo.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGrillaArreglo.h"
#include "TablasCombos.h"
#include "clsWSFEXXmlToRecordset.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString kAgregar = QStringLiteral("Agregar Códigos");

QPushButton *boton(QWidget *padre, const char *nombre, const QString &texto)
{
    auto *b = new QPushButton(texto, padre);
    b->setObjectName(QLatin1String(nombre));
    return b;
}

} // namespace

FRMComprobantesElectronicosII::FRMComprobantesElectronicosII(QWidget *padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FRMComprobantesElectronicosII"));
    setWindowTitle(QStringLiteral("Otras Consultas"));
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("SSPanel1"));
    auto *listas = new QHBoxLayout;
    // One row per list button. The last letter drives the columns and the copy in consulto, so a
    // further row needs its letter considered there too.
    const struct
    {
        const char *nombre, *texto, *operacion, *tipo;
    } consultas[] = {{"CMDCUITPaises", "CUIT de Paises", "FEXGetPARAM_DST_CUIT", "C"},
                     {"CMDMedidas", "Unidades de Medida", "FEXGetPARAM_UMed", "U"},
                     {"CMDMonedas", "Monedas", "FEXGetPARAM_MON", "M"},
                     {"CMDPaises", "Países", "FEXGetPARAM_DST_pais", "P"}};
    for (const auto &c : consultas) {
        QPushButton *b = boton(m_panel, c.nombre, QString::fromUtf8(c.texto));
        listas->addWidget(b);
        // The lambda outlives the loop, so it captures its own strings and not the loop's
        // reference.
        const QString operacion = QLatin1String(c.operacion);
        const QString tipo = QLatin1String(c.tipo);
        connect(b, &QPushButton::clicked, this,
                [this, operacion, tipo] { consulto(operacion, tipo); });
    }
    m_monedas = new ComboMultiColumna(m_panel);
    m_monedas->setObjectName(QStringLiteral("COMCodigoAFIP"));
    QPushButton *cotizacion =
        boton(m_panel, "CMDCotizacion", QStringLiteral("Consultar la Cotización"));
    m_despacho = new EditTexto(m_panel);
    m_despacho->setObjectName(QStringLiteral("TXTDespacho"));
    m_paises = new ComboMultiColumna(m_panel);
    m_paises->setObjectName(QStringLiteral("COMPaises"));
    m_verificar =
        boton(m_panel, "CMDVerificarPermiso", QStringLiteral("Verificar el Permiso de Embarque"));
    // Starts off because the permit field is empty; the textChanged connection below switches it
    // from then on.
    m_verificar->setEnabled(false);
    auto *otras = new QGridLayout;
    otras->addWidget(new QLabel(QStringLiteral("Moneda"), m_panel), 0, 0);
    otras->addWidget(m_monedas, 0, 1);
    otras->addWidget(cotizacion, 0, 2);
    otras->addWidget(new QLabel(QStringLiteral("Permiso de Embarque"), m_panel), 1, 0);
    otras->addWidget(m_despacho, 1, 1);
    otras->addWidget(m_paises, 1, 2);
    otras->addWidget(m_verificar, 1, 3);
    auto *panel = new QVBoxLayout(m_panel);
    panel->addLayout(listas);
    panel->addLayout(otras);

    m_grilla = new GrillaArreglo(this);
    m_grilla->setObjectName(QStringLiteral("TDBGrilla"));
    for (const char *titulo : {"Código", "Descripción", "Desde", "Hasta"})
        m_grilla->AgregoColumna({.DataField = QString::fromUtf8(titulo),
                                 .Caption = QString::fromUtf8(titulo),
                                 .Width = 1200});
    m_grilla->setSoloLectura(true);
    // The grid keeps working on this one array: new rows appear by refilling m_filas and calling
    // Refresco, not by binding again.
    m_grilla->Enlazo(&m_filas);
    QTableView *vista = m_grilla->Vista();
    vista->horizontalHeader()->setSectionsClickable(true);
    vista->setToolTip(
        QStringLiteral("Haga click sobre el título de la columna para ordenar los datos"));
    // Keys pressed in the list go to the inner view, not to this dialog, so the filter has to sit
    // on the view.
    vista->installEventFilter(this);
    m_agregar =
        boton(this, "CMDAgregar",
              QStringLiteral("Agregar los códigos seleccionados a las tablas del sistema "));
    m_agregar->setEnabled(false);
    QPushButton *cancelar = boton(this, "CMDCancelar", QStringLiteral("&Cancelar"));
    auto *botones = new QHBoxLayout;
    botones->addWidget(m_agregar);
    botones->addStretch();
    botones->addWidget(cancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_panel);
    todo->addWidget(m_grilla);
    todo->addLayout(botones);

    RutinasGenerales::InicializoFormulario(this);
    // agrego repeats these two loads after a copy, so a change to their arguments belongs in both
    // places.
    RutinasDorsel::CargoComboTablas(*m_monedas, QStringLiteral("33"), 3, 30, QString());
    RutinasDorsel::CargoComboTablas(*m_paises, QStringLiteral("28"), 3, 30, QString());

    connect(cotizacion, &QPushButton::clicked, this, [this] {
        QString respuesta;
        // While the call runs the panel is off, so no second query can be started from it; the
        // grid and the cancel button lie outside the panel.
        m_panel->setEnabled(false);
        AFIPWS::ConsultoCotizacion(m_monedas->Valor(), true, respuesta);
        m_panel->setEnabled(true);
    });
    // Text made only of blanks counts as empty, the same test verificoPermiso makes before it
    // calls the service.
    connect(m_despacho, &QLineEdit::textChanged, this,
            [this](const QString &t) { m_verificar->setEnabled(!t.trimmed().isEmpty()); });
    connect(m_verificar, &QPushButton::clicked, this, [this] { verificoPermiso(); });
    connect(m_agregar, &QPushButton::clicked, this, [this] { agrego(); });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    RutinasGrilla::ConectoMenuGrilla(*this, *m_grilla, QStringLiteral("Otras Consultas"));
    // Sorts m_lista itself and then refills the array, so row n of the grid stays row n of
    // m_lista. The double click and agrego look codes up by grid row and would take the wrong ones
    // if only the view were sorted.
    connect(vista->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int columna) {
        m_lista.OrdenoPorColumna(columna);
        m_lista.Lleno(m_filas);
        m_grilla->Refresco();
    });
    // Copies the row's code whichever column was clicked.
    connect(vista, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &i) {
        QApplication::clipboard()->setText(m_lista.Codigo(i.row()));
    });
}

bool FRMComprobantesElectronicosII::eventFilter(QObject *objeto, QEvent *evento)
{
    // A letter or a digit typed in the list goes to the next row whose column begins with it.
    if (objeto == m_grilla->Vista() && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        // Keys with a modifier, such as Ctrl+C, pass on to the grid. The empty test must come
        // before at(0), because arrow and function keys carry no text.
        if (tecla->modifiers() == Qt::NoModifier && !tecla->text().isEmpty() &&
            tecla->text().at(0).isLetterOrNumber()) {
            RutinasGrilla::BuscoPorInicial(tecla->text().at(0), *m_grilla);
            // Marks the key as handled, so the view's own keyboard search does not move the row a
            // second time.
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void FRMComprobantesElectronicosII::muestroLista()
{
    m_lista.Lleno(m_filas);
    m_grilla->Refresco();
}

// Fetches one list and shows it. A failed call returns before anything is touched, so the former
// rows, their columns and m_tipo still belong together.
void FRMComprobantesElectronicosII::consulto(const QString &operacion, const QString &tipo)
{
    QString respuesta;
    m_panel->setEnabled(false);
    const bool bien = AFIPWS::ConsultoParametroExportacion(operacion, respuesta);
    m_panel->setEnabled(true);
    if (!bien)
        return;
    m_tipo = tipo;
    // The columns of the kind: the country tax numbers under their mask, the validity only for
    // currencies and units, the copy only of currencies and countries.
    const bool cuit = tipo == QLatin1String("C");
    const bool fechas = tipo == QLatin1String("M") || tipo == QLatin1String("U");
    // A local copy of the column: the changes take effect only through setColumna.
    ColumnaGrilla codigo = m_grilla->Columna(0);
    codigo.Caption = cuit ? QStringLiteral("CUIT") : QStringLiteral("Código");
    codigo.Width = cuit ? 1300 : 720;
    // The mask groups eleven characters as two, eight and one, so 12345678901 reads 12-34567890-1.
    // The other kinds clear it, or a mask left by an earlier query would be applied to their
    // codes.
    codigo.NumberFormat = cuit ? QStringLiteral("&&-&&&&&&&&-&") : QString();
    m_grilla->setColumna(0, codigo);
    ColumnaGrilla descripcion = m_grilla->Columna(1);
    descripcion.Width = 4500;
    m_grilla->setColumna(1, descripcion);
    // Sets the visibility both ways, since the previous query may have hidden these columns.
    for (int c = 2; c < ListaParametrosExportacion::kColumnas; ++c) {
        ColumnaGrilla validez = m_grilla->Columna(c);
        validez.Visible = fechas;
        m_grilla->setColumna(c, validez);
    }
    clsWSFEXXmlToRecordset conversor;
    Recordset rst = conversor.XmlToRecordset(respuesta);
    // By now m_tipo and the columns already describe the new kind, so the old rows are emptied and
    // the copy is switched off; otherwise the old codes could be copied under the new kind.
    if (conversor.ErrorNumber() != 0) {
        m_lista.Vacio();
        muestroLista();
        Dialogos::MsgBox(QStringLiteral("Error al leer el archivo xml\r\n\r\n") +
                             conversor.ErrorDescription(),
                         Dialogos::Icono::Critico, QStringLiteral("Leyendo XML"));
        m_agregar->setEnabled(false);
        return;
    }
    m_lista.Cargo(rst);
    muestroLista();
    m_agregar->setEnabled(tipo == QLatin1String("M") || tipo == QLatin1String("P"));
    // An empty answer has no row 0 to make current.
    if (m_lista.Filas() > 0)
        m_grilla->setFilaActual(0);
    m_grilla->setFocus();
}

// Copies the selected rows to the tables of the kind in m_tipo. Any reply other than Si leaves
// without writing.
void FRMComprobantesElectronicosII::agrego()
{
    if (Dialogos::MsgBox(QStringLiteral("Esta seguro que desea agregar los códigos seleccionados "
                                        "a las tablas del sistema ?."),
                         Dialogos::Icono::Pregunta, kAgregar, Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    QList<CodigosAfip::Codigo> codigos;
    // The selected grid rows are used directly as positions in m_lista, which holds because every
    // fill and sort rewrites the grid's array from that list.
    for (const int fila : m_grilla->FilasEnOrdenDeSeleccion())
        codigos.append({m_lista.Codigo(fila), m_lista.Descripcion(fila)});
    // A row that cannot be written undoes the copy: no success is told then.
    if (!CodigosAfip::Copio(m_tipo, codigos))
        return;
    Dialogos::MsgBox(
        QStringLiteral("Se han agregado los códigos seleccionados a las tablas del sistema."),
        Dialogos::Icono::Informacion, kAgregar);
    // Reloads both combos so that codes just added can be chosen without reopening the window.
    RutinasDorsel::CargoComboTablas(*m_monedas, QStringLiteral("33"), 3, 30, QString());
    RutinasDorsel::CargoComboTablas(*m_paises, QStringLiteral("28"), 3, 30, QString());
}

// Needs a country and a permit number. Whichever is missing gets the focus, the country first, and
// the service is not called.
void FRMComprobantesElectronicosII::verificoPermiso()
{
    if (m_paises->Valor().isEmpty()) {
        m_paises->setFocus();
        return;
    }
    const QString permiso = m_despacho->text().trimmed();
    if (permiso.isEmpty()) {
        m_despacho->setFocus();
        return;
    }
    QString estado;
    m_panel->setEnabled(false);
    AFIPWS::VerificoPermisoEmbarque(permiso, m_paises->Valor(), true, estado);
    m_panel->setEnabled(true);
}
