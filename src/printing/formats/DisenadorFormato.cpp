/*
 * Runs the shared part of a format designer's window: it switches between browsing the list and
 * editing sheets, and it builds and decodes the sheet menus. The state of the "Aceptar" button is
 * the editing flag, and tab 0 is taken to be the list, so a derived constructor calls
 * AgregoPaginaLista first, adds its sheets next and ends with ArmoPie. "Nuevo" and "Copiar" follow
 * one path: check the code, fill the model, set m_codigo, enter editing. Menu actions carry short
 * text commands, which EjecutoMenu hands to the designer and the static helpers here interpret.
 */
#include "DisenadorFormato.h"

#include "Dialogos.h"
#include "FRMFormatoCampos.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

// Makes the shared widgets but places none of them. m_lista starts without a parent and gets one
// when the designer puts it in the form layout it hands to AgregoPaginaLista.
DisenadorFormato::DisenadorFormato(const QString &nombre, const QString &titulo,
                                   std::initializer_list<PanelFormato::Clase> leyenda,
                                   QWidget *padre)
    : QDialog(padre), m_titulo(titulo), m_pestanias(new QTabWidget(this)), m_lista(new QTreeWidget),
      m_coordenadas(new QLabel(this)), m_leyenda(LeyendaColores(leyenda, this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this))
{
    setObjectName(nombre);
    setWindowTitle(m_titulo);
    m_pestanias->setObjectName(QStringLiteral("TABDatos"));
    m_lista->setObjectName(QStringLiteral("ListView1"));
    m_lista->setRootIsDecorated(false);
    m_coordenadas->setObjectName(QStringLiteral("LBLCoordenadas"));
    m_leyenda->setObjectName(QStringLiteral("PNLLeyenda"));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
}

DisenadorFormato::~DisenadorFormato() = default;

bool DisenadorFormato::Editando() const
{
    // A new button is enabled, so this is true from construction until the first VuelvoALista. The
    // first Cancelar of a designer's constructor relies on that to reach the browsing state
    // instead of the closing branch.
    return m_aceptar->isEnabled();
}

void DisenadorFormato::Nuevo()
{
    QString codigo;
    if (!controloCodigo(codigo))
        return;
    // Nothing is changed until the code is accepted, so a refused code leaves the model and
    // m_codigo as they were. m_codigo must be set before entroEdicion, which puts it in the title.
    blanqueoModelo();
    m_codigo = codigo;
    entroEdicion();
}

void DisenadorFormato::Copiar()
{
    const QTreeWidgetItem *origen = m_lista->currentItem();
    QString codigo;
    // The null test comes first, so with no item chosen the code is not checked and no message
    // appears. The layout comes from the chosen item while m_codigo takes the newly typed code.
    if (origen == nullptr || !controloCodigo(codigo))
        return;
    cargoCopia(origen->text(0));
    m_codigo = codigo;
    entroEdicion();
}

// Has to add the first tab of the window: EntroEdicion and VuelvoALista treat index 0 as the list
// and the indexes from 1 as sheets.
void DisenadorFormato::AgregoPaginaLista(
    QFormLayout *datos, std::initializer_list<Boton> orden, const QString &rotulo,
    const std::function<void(const QTreeWidgetItem &)> &alElegir)
{
    auto *pagina = new QWidget;
    auto *botones = new QHBoxLayout;
    for (const Boton boton : orden) {
        const auto [nombre, texto] = boton == Boton::Nuevo    ? std::pair{"CMDNuevo", "&Nuevo"}
                                     : boton == Boton::Copiar ? std::pair{"CMDCopiar", "C&opiar"}
                                     : boton == Boton::Modificar
                                         ? std::pair{"CMDModificar", "&Modificar"}
                                         : std::pair{"CMDEliminar", "&Eliminar"};
        auto *b = new QPushButton(QString::fromLatin1(texto));
        b->setObjectName(QString::fromLatin1(nombre));
        botones->addWidget(b);
        // Remembers the buttons that act on an existing item; LlenoLista disables them while the
        // list is empty. "Nuevo" stays out because it needs no item.
        if (boton != Boton::Nuevo)
            m_conLista.append(b);
        // The button kind is captured by value because the loop variable is gone when the click
        // arrives. Modificar and Eliminar are virtual and reach the designer's own versions.
        connect(b, &QPushButton::clicked, this, [this, boton] {
            switch (boton) {
            case Boton::Nuevo:
                Nuevo();
                break;
            case Boton::Copiar:
                Copiar();
                break;
            case Boton::Modificar:
                Modificar();
                break;
            case Boton::Eliminar:
                Eliminar();
                break;
            }
        });
    }
    auto *columna = new QVBoxLayout(pagina);
    columna->addLayout(datos);
    columna->addLayout(botones);
    m_pestanias->addTab(pagina, rotulo);
    // The signal also comes with a null item, for example when the list is cleared, hence the
    // test. The callback is copied into the lambda, as the caller's one may be a temporary.
    connect(m_lista, &QTreeWidget::currentItemChanged, this,
            [alElegir](const QTreeWidgetItem *item) {
                if (item != nullptr)
                    alElegir(*item);
            });
    connect(m_lista, &QTreeWidget::itemDoubleClicked, this, [this] { Modificar(); });
}

void DisenadorFormato::ArmoPie()
{
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    auto *pie = new QHBoxLayout;
    pie->addWidget(m_coordenadas);
    pie->addWidget(m_leyenda);
    pie->addStretch();
    pie->addWidget(m_aceptar);
    pie->addWidget(cancelar);
    // Creating the layout on the dialog gives the tabs and the foot their place; the stretch of 1
    // below hands spare height to the tabs alone.
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_pestanias, 1);
    todo->addLayout(pie);
    // The result of Aceptar is dropped here: a refused save simply leaves the window in editing.
    connect(m_aceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(cancelar, &QPushButton::clicked, this, [this] { Cancelar(); });
}

void DisenadorFormato::LlenoLista(const QList<QStringList> &filas)
{
    // Deletes the old items, so any item pointer held from before this call is dangling
    // afterwards.
    m_lista->clear();
    for (const QStringList &fila : filas)
        m_lista->addTopLevelItem(new QTreeWidgetItem(fila));
    for (QPushButton *b : std::as_const(m_conLista))
        b->setEnabled(m_lista->topLevelItemCount() > 0);
    // Making the first item current fires currentItemChanged, and so fills the designer's boxes.
    // With an empty list the boxes keep what they had.
    if (m_lista->topLevelItemCount() > 0)
        m_lista->setCurrentItem(m_lista->topLevelItem(0));
}

void DisenadorFormato::EntroEdicion(int hojas, const QString &nombre)
{
    m_aceptar->setEnabled(true);
    // The sheets are enabled before the list tab is disabled, so that the current tab never
    // lands on a disabled one.
    for (int p = 1; p <= hojas; ++p)
        m_pestanias->setTabEnabled(p, true);
    // Moving to the first sheet fires the tab widget's currentChanged, so a designer's handler for
    // it runs in the middle of this method; m_codigo and the designer's own state must be set by
    // then.
    m_pestanias->setCurrentIndex(1);
    m_pestanias->setTabEnabled(0, false);
    m_coordenadas->show();
    m_leyenda->show();
    // The title becomes title, code and name: "Formato de Comprobante", code B and name X give
    // "Formato de Comprobante B X". Message boxes that use windowTitle() show the same text.
    setWindowTitle(m_titulo + u' ' + m_codigo + u' ' + nombre);
}

void DisenadorFormato::VuelvoALista(int hojas)
{
    m_coordenadas->hide();
    m_leyenda->hide();
    m_aceptar->setEnabled(false);
    // The list tab is enabled and made current before the sheets are disabled, the mirror of the
    // order in EntroEdicion, so the current tab is never a disabled one.
    m_pestanias->setTabEnabled(0, true);
    m_pestanias->setCurrentIndex(0);
    for (int p = 1; p <= hojas; ++p)
        m_pestanias->setTabEnabled(p, false);
}

bool DisenadorFormato::CierroSiNoEdita()
{
    setWindowTitle(m_titulo);
    // A hidden window is not rejected, which lets a constructor call Cancelar. While editing, the
    // caller gets false and goes back to the list; a second "Cancelar" then closes the window.
    if (Editando() || !isVisible())
        return false;
    reject();
    return true;
}

void DisenadorFormato::TerminoGrabacion()
{
    // The refill selects the first item and so overwrites the designer's boxes; whatever the save
    // needs from them must be read before this point.
    refrescoLista();
    m_lista->setFocus();
    // "Aceptar" is still enabled here, so Cancelar takes its editing branch and returns to the
    // list instead of closing the window.
    Cancelar();
}

bool DisenadorFormato::RechazoCodigo(QWidget *campo, const QString &mensaje)
{
    Dialogos::MsgBox(mensaje, Dialogos::Icono::Informacion, windowTitle());
    campo->setFocus();
    // The constant false lets a check end in one expression, as the return statements of
    // controloCodigo do.
    return false;
}

bool DisenadorFormato::ConfirmoEliminar(const QString &pregunta, const QString &codigo)
{
    // The code is joined straight to the question, which must therefore end in a space:
    // "Comprobante " and B give "Comprobante B ?.".
    return Dialogos::MsgBox(pregunta + codigo + QStringLiteral(" ?."), Dialogos::Icono::Pregunta,
                            windowTitle(), Dialogos::Botones::SiNo,
                            Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
}

void DisenadorFormato::AvisoSuperposiciones(const QStringList &avisos)
{
    // An empty list shows nothing, so callers pass the result of a load without testing it.
    for (const QString &aviso : avisos)
        Dialogos::MsgBox(aviso, Dialogos::Icono::Informacion,
                         QStringLiteral("Superposición de Campos"));
}

void DisenadorFormato::MuestroCoordenadas(const QString &texto, bool fuera)
{
    m_coordenadas->setText(texto);
    // The empty style sheet removes the red and brings back the inherited colour.
    m_coordenadas->setStyleSheet(fuera ? QStringLiteral("color: rgb(255,0,0)") : QString());
}

void DisenadorFormato::ConReglas(QGridLayout *grilla, LienzoFormato *lienzo,
                                 ReglaLienzo *horizontal, ReglaLienzo *vertical, int columna)
{
    // Takes a block of two by two cells with its top left cell left empty. With columna 1, the
    // horizontal ruler goes to (0,2), the vertical one to (1,1) and the canvas to (1,2).
    grilla->addWidget(horizontal, 0, columna + 1);
    grilla->addWidget(vertical, 1, columna);
    grilla->addWidget(lienzo, 1, columna + 1);
    grilla->setColumnStretch(columna + 1, 1);
}

void DisenadorFormato::AvisoNoCreado(const QString &error)
{
    // Called from the CreoCampo template, whose header therefore needs no include of Dialogos.h.
    Dialogos::MsgBox(error, Dialogos::Icono::Exclamacion, windowTitle());
}

QAction *DisenadorFormato::Accion(QMenu *menu, const QString &rotulo, const QString &comando)
{
    QAction *a = menu->addAction(rotulo);
    // EjecutoMenu reads the command back from this data and ignores an action that has none.
    a->setData(comando);
    return a;
}

void DisenadorFormato::MenuNuevo(QMenu *menu, const QStringList &alfanumericos,
                                 const QStringList &numericos)
{
    QMenu *nuevo = menu->addMenu(QStringLiteral("Nuevo"));
    QMenu *alfa = nuevo->addMenu(QStringLiteral("Alfanumérico"));
    // The label is the text before the first semicolon and the number is the position in the list:
    // "Literal;L" at position 0 gives "Literal" with command "NA0". EntradaPedida must later be
    // given the same lists in the same order.
    for (int i = 0; i < alfanumericos.size(); ++i)
        Accion(alfa, alfanumericos.at(i).section(u';', 0, 0), QStringLiteral("NA%1").arg(i));
    QMenu *nume = nuevo->addMenu(QStringLiteral("Numérico"));
    for (int i = 0; i < numericos.size(); ++i)
        Accion(nume, numericos.at(i).section(u';', 0, 0), QStringLiteral("NN%1").arg(i));
    if (numericos.isEmpty())
        nume->addAction(QStringLiteral("Vacio"))->setEnabled(false);
}

void DisenadorFormato::MenuEdicion(QMenu *menu, bool seleccion, std::optional<bool> hayCopia,
                                   bool hayElementos)
{
    Accion(menu, QStringLiteral("Copiar"), QStringLiteral("C"))->setEnabled(seleccion);
    // Three cases: no value leaves "Pegar" out, false shows it disabled and true enables it.
    if (hayCopia)
        Accion(menu, QStringLiteral("Pegar"), QStringLiteral("P"))->setEnabled(*hayCopia);
    Accion(menu, QStringLiteral("Eliminar"), QStringLiteral("E"))->setEnabled(seleccion);
    Accion(menu, QStringLiteral("Propiedades"), QStringLiteral("M"))->setEnabled(seleccion);
    Accion(menu, QStringLiteral("Alinear"), QStringLiteral("7"))->setEnabled(hayElementos);
}

void DisenadorFormato::MenuDesplazar(QMenu *menu, bool habilitado)
{
    QMenu *desplazar = menu->addMenu(QStringLiteral("Desplazar"));
    // Disabling the sub-menu blocks its four directions at once.
    desplazar->setEnabled(habilitado);
    Accion(desplazar, QStringLiteral("Derecha"), QStringLiteral("DD"));
    Accion(desplazar, QStringLiteral("Izquierda"), QStringLiteral("DI"));
    Accion(desplazar, QStringLiteral("Arriba"), QStringLiteral("DA"));
    Accion(desplazar, QStringLiteral("Abajo"), QStringLiteral("DB"));
}

void DisenadorFormato::MenuAspecto(QMenu *menu, const LienzoFormato &muestra)
{
    menu->addSeparator();
    // The first element is spelled as a tuple so that the type of the whole list can be deduced.
    // The ticks show the state of the canvas; choosing an action changes the canvas through
    // CambioAspecto, not through the tick.
    for (const auto &[rotulo, comando, activo] :
         {std::tuple{"Cuadricula", "10", muestra.Cuadricula()},
          {"Bordes", "11", muestra.Bordes()},
          {"Color", "12", muestra.Color()}}) {
        QAction *a = Accion(menu, QString::fromLatin1(rotulo), QString::fromLatin1(comando));
        a->setCheckable(true);
        a->setChecked(activo);
    }
}

void DisenadorFormato::EjecutoMenu(QMenu *menu, QPoint global,
                                   const std::function<void(const QString &)> &procesar)
{
    // exec blocks until a choice is made and returns null when the menu is dismissed. The command
    // runs while the menu still exists; the menu is then deleted, so the caller must not keep it.
    if (const QAction *a = menu->exec(global); a != nullptr && !a->data().isNull())
        procesar(a->data().toString());
    delete menu;
}

bool DisenadorFormato::EsDelCatalogo(const QString &comando)
{
    // Two letters are compared so that the plain "N" command, a new element outside the catalogue,
    // is not taken for an entry.
    return comando.startsWith(QLatin1String("NA")) || comando.startsWith(QLatin1String("NN"));
}

const QString *DisenadorFormato::EntradaPedida(const QString &comando,
                                               const QStringList &alfanumericos,
                                               const QStringList &numericos)
{
    // Needs a command that EsDelCatalogo accepted, as it reads the second character unchecked.
    // "NN2" gives entry 2 of the numeric list. The pointer looks into the caller's list and lasts
    // only until that list changes.
    const QStringList &lista = comando.at(1) == u'A' ? alfanumericos : numericos;
    const int item = comando.mid(2).toInt();
    return item >= 0 && item < lista.size() ? &lista.at(item) : nullptr;
}

std::optional<DisenoFormato::Direccion> DisenadorFormato::Desplazamiento(const QString &comando)
{
    using DisenoFormato::Direccion;
    if (comando.size() != 2 || comando.at(0) != u'D')
        return std::nullopt;
    // The last branch stands for "DB", the remaining direction that MenuDesplazar builds.
    return comando == QLatin1String("DD")   ? Direccion::Derecha
           : comando == QLatin1String("DI") ? Direccion::Izquierda
           : comando == QLatin1String("DA") ? Direccion::Arriba
                                            : Direccion::Abajo;
}

bool DisenadorFormato::CambioAspecto(const QString &comando, const QList<LienzoFormato *> &lienzos)
{
    if (comando != QLatin1String("10") && comando != QLatin1String("11") &&
        comando != QLatin1String("12"))
        return false;
    // Each canvas flips its own state instead of taking a common value, so canvases stay alike
    // only if they are switched together. The menu ticks, read from a single sample canvas, depend
    // on that.
    for (LienzoFormato *l : lienzos) {
        if (comando == QLatin1String("10"))
            l->setCuadricula(!l->Cuadricula());
        else if (comando == QLatin1String("11"))
            l->setBordes(!l->Bordes());
        else
            l->setColor(!l->Color());
    }
    return true;
}

bool DisenadorFormato::EditoPropiedades(QList<DisenoFormato::ElementoFormato> &elementos,
                                        int indice)
{
    // The dialog works on the caller's list; redrawing the panel after acceptance is left to the
    // caller.
    FRMFormatoCampos dialogo(elementos, indice, this);
    return dialogo.exec() == QDialog::Accepted;
}

void DisenadorFormato::SueltoElemento(QList<DisenoFormato::ElementoFormato> &elementos,
                                      LienzoFormato *lienzo, int indice, int linea, int columna,
                                      int ancho)
{
    // Index 0 is refused because elements are numbered from 1, and 0 elsewhere means no element.
    if (indice <= 0 || indice >= elementos.size())
        return;
    DisenoFormato::ElementoFormato &e = elementos[indice];
    e.linea = linea;
    e.columna = columna;
    e.longitud = ancho;
    // The panel is already where it was dropped, so only its tooltip has to follow the new values.
    lienzo->Panel(indice)->setToolTip(e.ayuda());
}
