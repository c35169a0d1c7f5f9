#include "FRMRelacionCompArt.h"

#include "Bloqueos.h"
#include "BrowseGrid.h"
#include "ComboMultiColumna.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RelacionCompradorArticulo.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselEntidades.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesBusqueda.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"
#include "TablasCombos.h"
#include "VentanaLista.h"
#include "Ventanas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

FRMRelacionCompArt::FRMRelacionCompArt(QWidget *parent)
    : VentanaFichas(parent), m_comprador(new ComboMultiColumna(m_cabeza)),
      m_articulo(new QLineEdit(m_cabeza)), m_descripcion(new QLabel(m_cabeza)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    setObjectName(QStringLiteral("FRMRelacionCompArt"));
    setWindowTitle(QStringLiteral("Relación Comprador/Articulos"));
    m_cabeza->setObjectName(QStringLiteral("PNLCabeza"));
    m_comprador->setObjectName(QStringLiteral("COMComprador"));
    m_articulo->setObjectName(QStringLiteral("TXTArticulo"));
    m_descripcion->setObjectName(QStringLiteral("Label2"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    m_comprador->ConfiguroColumnas(QStringLiteral(";"), 0, false, 0);

    const char *const columnas[][2] = {{"Comprador", "COMPRADOR"},
                                       {"Nombre y Apellido", "ALFA01"},
                                       {"Artículo", "ARTICULO"},
                                       {"Descripción", "DESCRIP"}};
    for (const auto &c : columnas)
        m_grilla->AgregoColumna(
            {.DataField = QString::fromLatin1(c[1]), .Caption = QString::fromUtf8(c[0])});
    // Headings dropped above the grid sort it; the filter bar under them filters it.
    m_grilla->setVistaAgrupada(true);
    m_grilla->setFilterBar(true);
    auto *gc = new QGridLayout(m_cabeza);
    gc->addWidget(RutinasGenerales::Rotulo(QStringLiteral("C&omprador"), m_comprador, m_cabeza), 0,
                  0);
    gc->addWidget(m_comprador, 0, 1, 1, 2);
    gc->addWidget(RutinasGenerales::Rotulo(QStringLiteral("A&rtículo"), m_articulo, m_cabeza), 1,
                  0);
    gc->addWidget(m_articulo, 1, 1);
    gc->addWidget(m_descripcion, 1, 2);
    VentanaLista::Armo(*this, *m_tabs, *m_grilla, QStringLiteral("&Relación Comprador/Artículos"),
                       *m_cabeza, *m_datos, *m_aceptar, *m_cancelar);
    m_datos->hide();

    m_registro.setConexionActiva(Gestion());
    RutinasGenerales::InicializoFormulario(this);
    QString usuario;
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("PA"), PerfilUsuario);
    RutinasDorsel::CargoComboTablas(*m_comprador, QStringLiteral("81"), 8, 30, QString());

    m_estado.grilla = m_grilla;
    m_estado.conexion = ConexionGestionData.get();
    m_estado.nombre = QStringLiteral("RELACION COMPRADOR ARTICULO");
    m_estado.select = QStringLiteral(
        "SELECT RCAITEMS.*,TABLAS.ALFA01,ARTICULO.DESCRIP FROM RCAITEMS,TABLAS,ARTICULO ");
    // The joins stand in the where part, where the filter bar's conditions join them.
    m_estado.where = QStringLiteral(" WHERE TABLAS.CLAVE=") +
                     RutinasBaseDatos::ConcatenoSQL(QStringLiteral("'SI811'"),
                                                    QStringLiteral("RCAITEMS.COMPRADOR")) +
                     QStringLiteral(" AND RCAITEMS.ARTICULO=ARTICULO.NUMERO ");
    m_estado.orden = QStringLiteral(" ORDER BY RCAITEMS.COMPRADOR,RCAITEMS.ARTICULO");
    RutinasGrilla::AbroGrilla(*this, m_estado);

    m_aceptar->setEnabled(false);
    m_cabeza->setEnabled(false);
    m_grilla->Vista()->installEventFilter(this);
    connect(m_aceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(m_cancelar, &QPushButton::clicked, this, [this] { Cancelar(); });
    VentanaLista::ConectoGrilla(
        *this, *m_tabs, m_estado, [this](const QString &modo) { Procesar(modo); },
        [this] { menuPropio(); });
    RutinasGrilla::ConectoOrdenYFiltro(*this, m_estado);
    m_articulo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_articulo, &QLineEdit::customContextMenuRequested, this,
            [this] { consultoArticulo(); });
}

FRMRelacionCompArt::~FRMRelacionCompArt() = default;

QPair<QString, QString> FRMRelacionCompArt::actual() const
{
    const int fila = m_grilla->FilaActual();
    if (fila < 0 || fila >= m_grilla->CantidadFilas())
        return {};
    return {m_grilla->Texto(fila, 0).trimmed(), m_grilla->Texto(fila, 2).trimmed()};
}

QString FRMRelacionCompArt::compradorElegido() const
{
    return m_comprador->currentIndex() >= 0 ? m_comprador->Valor().trimmed() : QString();
}

bool FRMRelacionCompArt::ValidoArticulo()
{
    bool encontrado;
    if (m_articulo->isEnabled()) {
        QString codigo = m_articulo->text();
        encontrado = RutinasDorsel::BuscoCodigoEntidad(m_registro, codigo, true);
        m_articulo->setText(codigo);
    } else {
        encontrado = m_registro.Leer(m_articulo->text(), true);
    }
    m_descripcion->setText(encontrado ? m_registro.DESCRIP().trimmed() : QString());
    return encontrado;
}

void FRMRelacionCompArt::elimino(const QString &comprador, const QString &articulo,
                                 const QString &pregunta)
{
    if (Dialogos::MsgBox(pregunta, Dialogos::Icono::Pregunta, windowTitle(),
                         Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) == Dialogos::Respuesta::Si) {
        RelacionCompradorArticulo::Elimino(comprador, articulo);
        RutinasGrilla::RefrescoGrilla(m_estado);
    }
}

void FRMRelacionCompArt::Procesar(const QString &modo)
{
    const auto [comprador, articulo] = actual();
    if (modo != QLatin1String("N") && comprador.isEmpty())
        return;
    m_modo = modo;
    if (modo == QLatin1String("N")) {
        if (RutinasGenerales::VerificoInhabilitacion(1, m_bloqueos))
            return;
        m_articulo->clear();
        m_descripcion->clear();
        m_tabs->setCurrentIndex(1);
        m_tabs->setTabEnabled(0, false);
        m_aceptar->setEnabled(true);
        m_cabeza->setEnabled(true);
        m_comprador->setFocus();
        return;
    }
    if (modo == QLatin1String("V")) {
        if (RelacionCompradorArticulo::Existe(comprador, articulo)) {
            m_cabeza->setEnabled(false);
            m_comprador->setValor(comprador);
            m_articulo->setText(articulo);
            ValidoArticulo();
        }
    } else if (modo == QLatin1String("E")) {
        if (RutinasGenerales::VerificoInhabilitacion(2, m_bloqueos))
            return;
        if (!RelacionCompradorArticulo::Existe(comprador, articulo))
            Dialogos::MsgBox(QStringLiteral("No se encontró la Relación"),
                             Dialogos::Icono::Exclamacion, windowTitle());
        else
            elimino(comprador, articulo,
                    QStringLiteral("Desea eliminar el Artículo ") + articulo +
                        QStringLiteral("\nde la Relación del Comprador ") + comprador);
    } else if (modo == QLatin1String("M")) {
        if (RutinasGenerales::VerificoInhabilitacion(2, m_bloqueos))
            return;
        elimino(
            comprador, QString(),
            QStringLiteral("Desea eliminar TODOS los Artículos\nde la Relación del Comprador ") +
                comprador);
    } else {
        return;
    }
    m_grilla->Vista()->setFocus();
}

void FRMRelacionCompArt::Aceptar()
{
    const QString comprador = compradorElegido();
    if (comprador.isEmpty())
        return m_comprador->setFocus();
    if (!ValidoArticulo())
        return m_articulo->setFocus();
    bool grabada = false;
    {
        const Sistema::RelojDeArena reloj;
        grabada = RelacionCompradorArticulo::Grabo(comprador, m_articulo->text(), windowTitle());
    }
    // A pair already related, or one the database refused (each said why), stays typed.
    if (grabada) {
        m_articulo->clear();
        m_descripcion->clear();
    }
    m_comprador->setFocus();
}

void FRMRelacionCompArt::menuPropio()
{
    const bool hayFila = !actual().first.isEmpty();
    QMenu menu(this);
    menu.addAction(QStringLiteral("Nuevo"))->setData(QStringLiteral("N"));
    for (const auto &[texto, modo] :
         {std::pair{"Eliminar", "E"}, {"Eliminar por Comprador", "M"}}) {
        QAction *a = menu.addAction(QString::fromLatin1(texto));
        a->setData(QString::fromLatin1(modo));
        a->setEnabled(hayFila);
    }
    if (const QAction *elegida = menu.exec(QCursor::pos()))
        Procesar(elegida->data().toString());
}

void FRMRelacionCompArt::consultoArticulo()
{
    CodigoConsulta = QStringLiteral("A");
    m_articulo->setEnabled(false);
    Ventanas::AbroDialogo(this, QStringLiteral("FRMConsulta"));
    m_articulo->setEnabled(true);
    m_articulo->setFocus();
    const QString codigo = std::exchange(CodigoConsulta, QString()).trimmed();
    if (codigo.isEmpty())
        return;
    m_articulo->setText(codigo);
    if (AlEnter(m_articulo) == EfectoEnter::Siguiente)
        RutinasGenerales::PasoSiguienteControl(this);
}

EfectoEnter FRMRelacionCompArt::AlEnter(QWidget *control)
{
    if (control == m_grilla->Vista() || m_grilla->isAncestorOf(control))
        return EfectoEnter::DelControl;
    if (control == m_articulo && !ValidoArticulo())
        return EfectoEnter::Queda;
    return EfectoEnter::Siguiente;
}

void FRMRelacionCompArt::Cancelar()
{
    if (m_tabs->isTabEnabled(0)) {
        close();
        return;
    }
    VentanaLista::VuelvoAGrilla(*m_tabs, *m_cabeza, *m_datos, *m_aceptar, m_estado);
}

bool FRMRelacionCompArt::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (objeto == m_grilla->Vista()) {
            const QString modo = VentanaLista::OperacionDeTecla(tecla);
            if (!modo.isEmpty()) {
                Procesar(modo);
                return true;
            }
            // Ctrl for a descending sort, a letter or digit for the first-letter search.
            return RutinasGenerales::TeclaDeBusqueda(*static_cast<QKeyEvent *>(evento), *m_grilla);
        }
    }
    return QWidget::eventFilter(objeto, evento);
}
