#include "FRMFormatoCheque.h"

#include "Dialogos.h"
#include "FRMFormatoCampos.h"
#include "LienzoFormato.h"
#include "RutinasDorselCamposFormato.h"
#include "RutinasGeneralesFormularios.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kAnchoColumnaCheque = 105;
constexpr int kAltoLineaCheque = 210;
const QString kTituloCheques = QStringLiteral("Formato de Cheques");

} // namespace

FRMFormatoCheque::FRMFormatoCheque(QWidget *padre)
    : QDialog(padre), m_pestanias(new QTabWidget(this)), m_lista(new QTreeWidget),
      m_formato(new QLineEdit), m_nombre(new QLineEdit),
      m_lienzo(new LienzoFormato(FilaFormato::kColumnas, DisenoCheque::kLineas)),
      m_coordenadas(new QLabel(this)),
      m_leyenda(LeyendaColores({PanelFormato::Clase::Numerico, PanelFormato::Clase::Alfanumerico,
                                PanelFormato::Clase::Literal},
                               this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this))
{
    setObjectName(QStringLiteral("FRMFormatoCheque"));
    setWindowTitle(kTituloCheques);
    m_pestanias->setObjectName(QStringLiteral("TABDatos"));
    m_lista->setObjectName(QStringLiteral("ListView1"));
    m_formato->setObjectName(QStringLiteral("TXTFormato"));
    m_nombre->setObjectName(QStringLiteral("TXTNombreFormato"));
    m_nombre->setMaxLength(25);
    m_lienzo->setObjectName(QStringLiteral("LBLSector"));
    m_coordenadas->setObjectName(QStringLiteral("LBLCoordenadas"));
    m_leyenda->setObjectName(QStringLiteral("PNLLeyenda"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_lienzo->setGeometria(kAnchoColumnaCheque, kAltoLineaCheque);
    m_lista->setHeaderLabels({QStringLiteral("Modelo"), QStringLiteral("Descripción")});
    m_lista->setRootIsDecorated(false);

    auto *modelos = new QWidget;
    auto *datos = new QFormLayout;
    datos->addRow(QStringLiteral("Modelos Existentes"), m_lista);
    datos->addRow(QStringLiteral("Modelo"), m_formato);
    datos->addRow(QStringLiteral("Descripción"), m_nombre);
    auto *botonesLista = new QHBoxLayout;
    for (const auto &[nombre, rotulo] : {std::pair{"CMDNuevo", "&Nuevo"},
                                         {"CMDCopiar", "C&opiar"},
                                         {"CMDModificar", "&Modificar"},
                                         {"CMDEliminar", "&Eliminar"}}) {
        auto *b = new QPushButton(QString::fromLatin1(rotulo));
        b->setObjectName(QString::fromLatin1(nombre));
        botonesLista->addWidget(b);
        if (QLatin1String(nombre) != QLatin1String("CMDNuevo"))
            m_conLista.append(b);
        const QString n = QString::fromLatin1(nombre);
        connect(b, &QPushButton::clicked, this, [this, n] {
            if (n == QLatin1String("CMDNuevo"))
                Nuevo();
            else if (n == QLatin1String("CMDCopiar"))
                Copiar();
            else if (n == QLatin1String("CMDModificar"))
                Modificar();
            else
                Eliminar();
        });
    }
    auto *columna = new QVBoxLayout(modelos);
    columna->addLayout(datos);
    columna->addLayout(botonesLista);
    m_pestanias->addTab(modelos, QStringLiteral("Modelos"));
    // The column digits over the sheet, the line numbers beside it.
    auto *hoja = new QWidget;
    auto *grilla = new QGridLayout(hoja);
    grilla->setSpacing(0);
    m_reglaHorizontal =
        ReglaLienzo::Horizontal(m_lienzo, QStringLiteral("1234567890").repeated(14).left(132));
    m_reglaHorizontal->setObjectName(QStringLiteral("LBLReglaHorizontal"));
    m_reglaVertical = ReglaLienzo::Vertical(m_lienzo, DisenoCheque::kLineas);
    m_reglaVertical->setObjectName(QStringLiteral("LBLReglaVertical"));
    grilla->addWidget(m_reglaHorizontal, 0, 1);
    grilla->addWidget(m_reglaVertical, 1, 0);
    grilla->addWidget(m_lienzo, 1, 1);
    grilla->setColumnStretch(1, 1);
    m_pestanias->addTab(hoja, QStringLiteral("Formato"));

    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    auto *pie = new QHBoxLayout;
    pie->addWidget(m_coordenadas);
    pie->addWidget(m_leyenda);
    pie->addStretch();
    pie->addWidget(m_aceptar);
    pie->addWidget(cancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_pestanias, 1);
    todo->addLayout(pie);

    connect(m_aceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(cancelar, &QPushButton::clicked, this, &FRMFormatoCheque::Cancelar);
    connect(m_lista, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item == nullptr)
            return;
        m_formato->setText(item->text(0));
        m_nombre->setText(item->text(1));
    });
    connect(m_lista, &QTreeWidget::itemDoubleClicked, this, [this] { Modificar(); });
    connect(m_pestanias, &QTabWidget::currentChanged, this, [this] { m_lienzo->Deselecciono(); });
    connect(m_lienzo, &LienzoFormato::MenuPedido, this,
            [this](QPoint global, int linea, int columna) {
                QMenu *menu = ArmoMenu(this);
                if (const QAction *a = menu->exec(global); a != nullptr && !a->data().isNull())
                    Procesar(a->data().toString(), linea, columna);
                delete menu;
            });
    connect(m_lienzo, &LienzoFormato::Propiedades, this, [this](int indice) {
        m_lienzo->Selecciono(indice);
        Procesar(QStringLiteral("M"));
    });
    connect(m_lienzo, &LienzoFormato::Soltado, this,
            [this](int indice, int linea, int columna, int ancho) {
                if (indice <= 0 || indice >= m_modelo.Elementos.size())
                    return;
                DisenoFormato::ElementoFormato &e = m_modelo.Elementos[indice];
                e.linea = linea;
                e.columna = columna;
                e.longitud = ancho;
                m_lienzo->Panel(indice)->setToolTip(e.ayuda());
            });
    connect(m_lienzo, &LienzoFormato::Coordenadas, this, [this](const QString &texto, bool fuera) {
        m_coordenadas->setText(texto);
        m_coordenadas->setStyleSheet(fuera ? QStringLiteral("color: rgb(255,0,0)") : QString());
    });
    m_lienzo->installEventFilter(this);

    QStringList catalogo;
    RutinasDorsel::CargoCamposFormato(QStringLiteral("CH"), QStringLiteral("C"), catalogo);
    for (const QString &entrada : std::as_const(catalogo)) {
        const QString clase = entrada.section(u';', 1).left(1);
        if (clase == QLatin1String("N"))
            m_numericos << entrada;
        else if (clase == QLatin1String("A") || clase == QLatin1String("L"))
            m_alfanumericos << entrada;
    }
    resize(900, 520);
    RutinasGenerales::InicializoFormulario(this);
    refrescoLista();
    Cancelar();
}

FRMFormatoCheque::~FRMFormatoCheque() = default;

bool FRMFormatoCheque::Editando() const
{
    return m_aceptar->isEnabled();
}

void FRMFormatoCheque::refrescoLista()
{
    m_lista->clear();
    for (const DisenoCheque::Listado &l : DisenoCheque::ListoModelos())
        m_lista->addTopLevelItem(new QTreeWidgetItem({l.codigo, l.descripcion}));
    for (QPushButton *b : std::as_const(m_conLista))
        b->setEnabled(m_lista->topLevelItemCount() > 0);
    if (m_lista->topLevelItemCount() > 0)
        m_lista->setCurrentItem(m_lista->topLevelItem(0));
}

bool FRMFormatoCheque::controloCodigo(QString &codigo)
{
    if (m_formato->text().trimmed().isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("Ingrese el Formato"), Dialogos::Icono::Informacion,
                         windowTitle());
        m_formato->setFocus();
        return false;
    }
    if (m_nombre->text().trimmed().isEmpty()) {
        m_nombre->setFocus();
        return false;
    }
    codigo = DisenoCheque::CodigoModelo(m_formato->text());
    m_formato->setText(codigo);
    if (DisenoCheque::ExisteModelo(codigo)) {
        Dialogos::MsgBox(QStringLiteral("Ya existe el Formato de Cheque ") + codigo,
                         Dialogos::Icono::Informacion, windowTitle());
        m_formato->setFocus();
        return false;
    }
    return true;
}

void FRMFormatoCheque::Nuevo()
{
    QString codigo;
    if (!controloCodigo(codigo))
        return;
    m_modelo.BlanqueoVector();
    m_codigo = codigo;
    entroEdicion();
}

void FRMFormatoCheque::Copiar()
{
    const QTreeWidgetItem *origen = m_lista->currentItem();
    QString codigo;
    if (origen == nullptr || !controloCodigo(codigo))
        return;
    m_modelo.Cargo(origen->text(0));
    m_codigo = codigo;
    entroEdicion();
}

void FRMFormatoCheque::Modificar()
{
    const QTreeWidgetItem *item = m_lista->currentItem();
    if (item == nullptr)
        return;
    m_formato->setText(item->text(0));
    m_nombre->setText(item->text(1));
    m_codigo = item->text(0);
    for (const QString &aviso : m_modelo.Cargo(m_codigo))
        Dialogos::MsgBox(aviso, Dialogos::Icono::Informacion,
                         QStringLiteral("Superposición de Campos"));
    entroEdicion();
}

void FRMFormatoCheque::Eliminar()
{
    const QTreeWidgetItem *item = m_lista->currentItem();
    if (item == nullptr)
        return;
    if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar el Formato del Cheque ") +
                             item->text(0) + QStringLiteral(" ?."),
                         Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    DisenoCheque::EliminoModelo(item->text(0), windowTitle());
    refrescoLista();
}

void FRMFormatoCheque::entroEdicion()
{
    m_descripcion = m_nombre->text().trimmed();
    m_lienzo->Limpio();
    m_aceptar->setEnabled(true);
    m_pestanias->setTabEnabled(1, true);
    m_pestanias->setCurrentIndex(1);
    m_pestanias->setTabEnabled(0, false);
    m_coordenadas->show();
    m_leyenda->show();
    setWindowTitle(kTituloCheques + u' ' + m_codigo + u' ' + m_descripcion);
    colocoTodo();
}

void FRMFormatoCheque::colocoTodo()
{
    // The panels of entries still in use stay the same panels, put back on their cells.
    for (int i : m_lienzo->Indices())
        if (i >= m_modelo.Elementos.size() || m_modelo.Elementos.at(i).libre())
            m_lienzo->Quito(i);
    for (qsizetype i = 1; i < m_modelo.Elementos.size(); ++i)
        if (!m_modelo.Elementos.at(i).libre())
            m_lienzo->Coloco(static_cast<int>(i), m_modelo.Elementos.at(i));
}

bool FRMFormatoCheque::Aceptar()
{
    m_lienzo->Deselecciono();
    if (const std::optional<DisenoFormato::Rechazo> r = m_modelo.Controles()) {
        Dialogos::MsgBox(r->mensaje, Dialogos::Icono::Critico, windowTitle());
        m_pestanias->setCurrentIndex(1);
        return false;
    }
    if (!m_modelo.Grabo(m_codigo, m_descripcion, windowTitle()))
        return false;
    refrescoLista();
    m_lista->setFocus();
    Cancelar();
    return true;
}

void FRMFormatoCheque::Cancelar()
{
    setWindowTitle(kTituloCheques);
    m_lienzo->Deselecciono();
    if (!Editando() && isVisible()) {
        reject();
        return;
    }
    m_coordenadas->hide();
    m_leyenda->hide();
    m_aceptar->setEnabled(false);
    m_pestanias->setTabEnabled(0, true);
    m_pestanias->setCurrentIndex(0);
    m_pestanias->setTabEnabled(1, false);
    m_modelo.BlanqueoVector();
    m_lienzo->Limpio();
    m_lista->setFocus();
}

void FRMFormatoCheque::colocoNuevo(const DisenoFormato::ElementoFormato &e)
{
    QString error;
    const int i = m_modelo.CreaCampo(e, error);
    if (i == 0) {
        Dialogos::MsgBox(error, Dialogos::Icono::Exclamacion, windowTitle());
        return;
    }
    m_lienzo->Coloco(i, m_modelo.Elementos.at(i));
}

QMenu *FRMFormatoCheque::ArmoMenu(QWidget *padre)
{
    auto *menu = new QMenu(padre);
    const auto accion = [](QMenu *m, const QString &rotulo, const QString &comando) {
        QAction *a = m->addAction(rotulo);
        a->setData(comando);
        return a;
    };
    QMenu *nuevo = menu->addMenu(QStringLiteral("Nuevo"));
    QMenu *alfa = nuevo->addMenu(QStringLiteral("Alfanumérico"));
    for (int i = 0; i < m_alfanumericos.size(); ++i)
        accion(alfa, m_alfanumericos.at(i).section(u';', 0, 0), QStringLiteral("NA%1").arg(i));
    QMenu *nume = nuevo->addMenu(QStringLiteral("Numérico"));
    for (int i = 0; i < m_numericos.size(); ++i)
        accion(nume, m_numericos.at(i).section(u';', 0, 0), QStringLiteral("NN%1").arg(i));
    if (m_numericos.isEmpty())
        nume->addAction(QStringLiteral("Vacio"))->setEnabled(false);
    const bool seleccion = m_lienzo->Seleccionado() > 0;
    accion(menu, QStringLiteral("Copiar"), QStringLiteral("C"))->setEnabled(seleccion);
    accion(menu, QStringLiteral("Eliminar"), QStringLiteral("E"))->setEnabled(seleccion);
    accion(menu, QStringLiteral("Propiedades"), QStringLiteral("M"))->setEnabled(seleccion);
    accion(menu, QStringLiteral("Alinear"), QStringLiteral("7"))
        ->setEnabled(!m_lienzo->Indices().isEmpty());
    QMenu *desplazar = menu->addMenu(QStringLiteral("Desplazar"));
    desplazar->setEnabled(!seleccion);
    accion(desplazar, QStringLiteral("Derecha"), QStringLiteral("DD"));
    accion(desplazar, QStringLiteral("Izquierda"), QStringLiteral("DI"));
    accion(desplazar, QStringLiteral("Arriba"), QStringLiteral("DA"));
    accion(desplazar, QStringLiteral("Abajo"), QStringLiteral("DB"));
    menu->addSeparator();
    for (const auto &[rotulo, comando, activo] :
         {std::tuple{"Cuadricula", "10", m_lienzo->Cuadricula()},
          {"Bordes", "11", m_lienzo->Bordes()},
          {"Color", "12", m_lienzo->Color()}}) {
        QAction *a = accion(menu, QString::fromLatin1(rotulo), QString::fromLatin1(comando));
        a->setCheckable(true);
        a->setChecked(activo);
    }
    return menu;
}

void FRMFormatoCheque::Procesar(const QString &comando, int linea, int columna)
{
    using DisenoFormato::Direccion;
    const int seleccionado = m_lienzo->Seleccionado();
    if (comando.startsWith(QLatin1String("NA")) || comando.startsWith(QLatin1String("NN"))) {
        m_lienzo->Deselecciono();
        const QStringList &lista = comando.at(1) == u'A' ? m_alfanumericos : m_numericos;
        const int item = comando.mid(2).toInt();
        if (item >= 0 && item < lista.size())
            colocoNuevo(
                DisenoCheque::ModeloCheque::CampoDelCatalogo(lista.at(item), linea, columna));
    } else if (comando == QLatin1String("C") && seleccionado > 0) {
        DisenoFormato::ElementoFormato copia = m_modelo.Elementos.at(seleccionado);
        copia.linea = linea;
        copia.columna = columna;
        m_lienzo->Deselecciono();
        colocoNuevo(copia);
    } else if (comando == QLatin1String("E") && seleccionado > 0) {
        m_lienzo->Quito(seleccionado);
        m_modelo.EliminoCampo(seleccionado);
    } else if (comando == QLatin1String("M") && seleccionado > 0) {
        FRMFormatoCampos dialogo(m_modelo.Elementos, seleccionado, this);
        if (dialogo.exec() == QDialog::Accepted)
            m_lienzo->Coloco(seleccionado, m_modelo.Elementos.at(seleccionado));
    } else if (comando == QLatin1String("7")) {
        m_lienzo->Deselecciono();
        colocoTodo();
    } else if (comando.size() == 2 && comando.at(0) == u'D') {
        const Direccion d = comando == QLatin1String("DD")   ? Direccion::Derecha
                            : comando == QLatin1String("DI") ? Direccion::Izquierda
                            : comando == QLatin1String("DA") ? Direccion::Arriba
                                                             : Direccion::Abajo;
        if (const std::optional<QString> error = m_modelo.ControlDesplazar(d)) {
            Dialogos::MsgBox(*error, Dialogos::Icono::Critico, windowTitle());
            return;
        }
        m_modelo.Desplazar(d);
        colocoTodo();
    } else if (comando == QLatin1String("10")) {
        m_lienzo->setCuadricula(!m_lienzo->Cuadricula());
    } else if (comando == QLatin1String("11")) {
        m_lienzo->setBordes(!m_lienzo->Bordes());
    } else if (comando == QLatin1String("12")) {
        m_lienzo->setColor(!m_lienzo->Color());
    }
}

bool FRMFormatoCheque::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_lienzo && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        const bool enter = RutinasGenerales::EsEnter(evento);
        if (m_lienzo->Seleccionado() > 0 && (enter || tecla == Qt::Key_Delete)) {
            Procesar(enter ? QStringLiteral("M") : QStringLiteral("E"));
            return true;
        }
        if (m_lienzo->Seleccionado() == 0 && (enter || tecla == Qt::Key_Insert)) {
            DisenoFormato::ElementoFormato literal =
                DisenoCheque::ModeloCheque::CampoDelCatalogo(QStringLiteral("Literal;L  20"), 1, 1);
            literal.longitud = 10;
            colocoNuevo(literal);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
