/*
 * Lets the user browse, edit, delete and print the general tables in their raw form, a key and a
 * function of 100 characters. Choosing a table fills its boxes and loads its entries, and choosing
 * an entry fills the boxes of its key and function; a save reads the boxes. The rows as loaded
 * stay in m_familias and m_argumentos and go along with each save and delete, so that the write
 * can be refused and the lists read again. While a listing prints, CMDAceptar is disabled and
 * CMDCancelar asks for a stop through m_cancelar.
 */
#include "FRMTablasGeneral.h"

#include "Bloqueos.h"
#include "CargaDatosGenerales.h"
#include "Dialogos.h"
#include "FRMSalida.h"
#include "ListasTablas.h"
#include "ParametrosConsulta.h"
#include "PerfilUsuario.h"
#include "RegistroListado.h"
#include "RutinasDorselOpcionesUsuario.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasImpresionListado.h"
#include "Sistema.h"
#include "TablasGeneral.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The style hint makes Qt fall back to another typewriter font where Courier New is not installed.
// The rules and the boxes below them line up only with a fixed width.
QFont courier()
{
    QFont f(QStringLiteral("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

// The label has no parent here; the layout it is added to gives it one, and with it an owner.
QLabel *regla(const char *texto)
{
    auto *l = new QLabel(QString::fromLatin1(texto));
    l->setFont(courier());
    return l;
}

} // namespace

// The controls are created without a parent and get one when their tab's layout, or the layout of
// the window, is installed.
FRMTablasGeneral::FRMTablasGeneral(QWidget *padre)
    : QWidget(padre), SSIndexTab1(new QTabWidget), LSTTablas(new QListWidget),
      TXTTabla(new QLineEdit), TXTLongArgumento(new QLineEdit), TXTDescripcion(new QLineEdit),
      LSTArgumentos(new QListWidget), TXTArgumento(new QLineEdit), TXTFuncion(new QLineEdit),
      TXTFuncion2(new QLineEdit), LSTLTablas(new QListWidget),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDEliminar(new QPushButton(QStringLiteral("&Eliminar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    setObjectName(QStringLiteral("FRMTablasGeneral"));
    setWindowTitle(QStringLiteral("Tablas Generales"));
    SSIndexTab1->setObjectName(QStringLiteral("SSIndexTab1"));
    const std::pair<QWidget *, const char *> nombres[] = {{LSTTablas, "LSTTablas"},
                                                          {TXTTabla, "TXTTabla"},
                                                          {TXTLongArgumento, "TXTLongArgumento"},
                                                          {TXTDescripcion, "TXTDescripcion"},
                                                          {LSTArgumentos, "LSTArgumentos"},
                                                          {TXTArgumento, "TXTArgumento"},
                                                          {TXTFuncion, "TXTFuncion"},
                                                          {TXTFuncion2, "TXTFuncion2"},
                                                          {LSTLTablas, "LSTLTablas"},
                                                          {CMDAceptar, "CMDAceptar"},
                                                          {CMDEliminar, "CMDEliminar"},
                                                          {CMDCancelar, "CMDCancelar"}};
    for (const auto &[w, n] : nombres)
        w->setObjectName(QString::fromLatin1(n));
    // The font has to be set before the minimum widths further down, which are measured from the
    // font of each half.
    for (QWidget *w : {static_cast<QWidget *>(LSTTablas), static_cast<QWidget *>(LSTArgumentos),
                       static_cast<QWidget *>(TXTArgumento), static_cast<QWidget *>(TXTFuncion),
                       static_cast<QWidget *>(TXTFuncion2)})
        w->setFont(courier());
    TXTTabla->setMaxLength(5);
    TXTLongArgumento->setMaxLength(2);
    // The mask takes digits alone, in two places, so the length read from this box cannot be
    // negative or above 99.
    TXTLongArgumento->setInputMask(QStringLiteral("99"));
    TXTDescripcion->setMaxLength(20);
    TXTArgumento->setMaxLength(18);
    // The function of 100 characters is split into two boxes of 50. EligoArgumento cuts it at the
    // same point, so the two limits and its offsets must change together.
    TXTFuncion->setMaxLength(50);
    TXTFuncion2->setMaxLength(50);
    // Each half of a row shows whole, its 50 positions under the rule above it.
    for (QLineEdit *mitad : {TXTFuncion, TXTFuncion2})
        mitad->setMinimumWidth(QFontMetrics(mitad->font()).horizontalAdvance(QString(50, u'M')) +
                               mitad->fontMetrics().averageCharWidth() * 3);

    auto *tablas = new QWidget;
    auto *t = new QVBoxLayout(tablas);
    t->addWidget(LSTTablas, 1);
    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("Tabla"), TXTTabla);
    campos->addRow(QStringLiteral("Longitud Argumento"), TXTLongArgumento);
    campos->addRow(QStringLiteral("Nombre de la Tabla"), TXTDescripcion);
    t->addLayout(campos);
    auto *argumentos = new QWidget;
    auto *a = new QVBoxLayout(argumentos);
    a->addWidget(LSTArgumentos, 1);
    a->addWidget(new QLabel(QStringLiteral("Argumento")));
    // The rule is 18 characters long, like the longest argument the box takes. A digit stands over
    // the position it marks: 5 over the fifth, 1 over the tenth, 5 over the fifteenth.
    a->addWidget(regla("+---5----1----5---"));
    a->addWidget(TXTArgumento);
    a->addWidget(new QLabel(QStringLiteral("Función (posiciones 1 a 50 y 51 a 100)")));
    // This rule covers positions 1 to 50 and the one after the first box 51 to 100, where the last
    // 0 stands for 100.
    a->addWidget(regla("+---5----1----5----2----5----3----5----4----5----5"));
    a->addWidget(TXTFuncion);
    a->addWidget(regla("+---5----6----5----7----5----8----5----9----5----0"));
    a->addWidget(TXTFuncion2);
    auto *listar = new QWidget;
    auto *l = new QVBoxLayout(listar);
    l->addWidget(LSTLTablas, 1);
    auto *marcas = new QHBoxLayout;
    auto *CMDMarcar = new QPushButton(QStringLiteral("Marcar Todas"));
    auto *CMDDesmarca = new QPushButton(QStringLiteral("Desmarcar Todas"));
    CMDMarcar->setObjectName(QStringLiteral("CMDMarcar"));
    CMDDesmarca->setObjectName(QStringLiteral("CMDDesmarca"));
    marcas->addWidget(CMDMarcar);
    marcas->addWidget(CMDDesmarca);
    l->addLayout(marcas);
    // Acepto and Elimino tell the tabs by index: 0 for tables, 1 for arguments, and Acepto takes
    // any other as the listing. A tab moved or inserted changes what the buttons do.
    SSIndexTab1->addTab(tablas, QStringLiteral("Tablas"));
    SSIndexTab1->addTab(argumentos, QStringLiteral("Argumentos"));
    SSIndexTab1->addTab(listar, QStringLiteral("Listar Tablas"));
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    // Keeps Enter in a box from pressing one of the buttons when the window sits inside a dialog.
    for (QPushButton *b : {CMDAceptar, CMDEliminar, CMDCancelar}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(SSIndexTab1, 1);
    todo->addLayout(botones);
    resize(640, 520);

    RutinasGenerales::InicializoFormulario(this);
    RutinasSarvel::CargoDatosGenerales();
    QString usuario;
    // The user's restrictions are read once, when the window is built. Later checks ask for number
    // 1 before a save, 2 before a delete and 3 before a listing.
    m_bloqueos = RutinasDorsel::LeoOpcionesUsuario(usuario, QStringLiteral("TG"), PerfilUsuario);
    connect(LSTTablas, &QListWidget::currentRowChanged, this, &FRMTablasGeneral::EligoTabla);
    connect(LSTArgumentos, &QListWidget::currentRowChanged, this,
            &FRMTablasGeneral::EligoArgumento);
    connect(CMDMarcar, &QPushButton::clicked, this, [this] { MarcoTablas(true); });
    connect(CMDDesmarca, &QPushButton::clicked, this, [this] { MarcoTablas(false); });
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMTablasGeneral::Acepto);
    connect(CMDEliminar, &QPushButton::clicked, this, &FRMTablasGeneral::Elimino);
    // Listo disables CMDAceptar for as long as it prints, so the state of that button tells
    // whether a listing is running.
    connect(CMDCancelar, &QPushButton::clicked, this, [this] {
        // While the listing runs the button only asks it to stop.
        if (CMDAceptar->isEnabled())
            close();
        else
            m_cancelar = true;
    });
    // The filter lets the Delete key on either list act as the delete button.
    LSTTablas->installEventFilter(this);
    LSTArgumentos->installEventFilter(this);
    CargoTablas();
}

FRMTablasGeneral::~FRMTablasGeneral() = default;

void FRMTablasGeneral::CargoTablas()
{
    Sistema::RelojDeArena reloj;
    // Without the blocker, clearing the list and setting the current row would run EligoTabla
    // through the signal, and then again through the call at the end.
    const QSignalBlocker bloqueo(LSTTablas);
    LSTTablas->clear();
    LSTLTablas->clear();
    m_familias.clear();
    for (const TablasGeneral::Familia &f : TablasGeneral::Familias()) {
        // The key and function of a table are kept as loaded, for listadas to pass to a later save
        // or delete.
        m_familias.append({f.clave, f.funcion});
        LSTTablas->addItem(TablasGeneral::LineaFamilia(f));
        // Listo takes the first four characters of this text as the prefix of the table to print,
        // so the prefix has to stay in front. A reload leaves the tables unticked.
        auto *item = new QListWidgetItem(f.prefijo + QLatin1Char(' ') + f.nombre.trimmed());
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        LSTLTablas->addItem(item);
    }
    if (LSTTablas->count() > 0) {
        LSTTablas->setCurrentRow(0);
        EligoTabla();
    }
}

int FRMTablasGeneral::Largo() const
{
    // An empty box gives 0, since toInt returns 0 when there is no number to read.
    return TXTLongArgumento->text().trimmed().toInt();
}

void FRMTablasGeneral::EligoTabla()
{
    const QListWidgetItem *item = LSTTablas->currentItem();
    if (item == nullptr)
        return;
    // The line is cut by column, counting from 0: the code at 0-3, the name at 5-24 and the
    // argument length at 26-27. This has to match what LineaFamilia writes.
    const QString linea = item->text();
    TXTTabla->setText(linea.left(4).trimmed());
    TXTLongArgumento->setText(linea.mid(26, 2));
    TXTDescripcion->setText(linea.mid(5, 20).trimmed());
    // Comes after the boxes are set, because the entries are loaded by the code and the length
    // those boxes hold.
    CargoArgumentos();
}

void FRMTablasGeneral::CargoArgumentos()
{
    Sistema::RelojDeArena reloj;
    // As in CargoTablas, the blocker leaves the explicit call below as the one that fills the
    // boxes.
    const QSignalBlocker bloqueo(LSTArgumentos);
    LSTArgumentos->clear();
    TXTArgumento->clear();
    TXTFuncion->clear();
    TXTFuncion2->clear();
    // LineasArgumentos also receives m_argumentos to fill, so the rows kept for later writes match
    // the lines shown. The table is the one in the box, not the one selected in the list.
    LSTArgumentos->addItems(
        TablasGeneral::LineasArgumentos(TXTTabla->text(), Largo(), &m_argumentos));
    if (LSTArgumentos->count() > 0) {
        LSTArgumentos->setCurrentRow(0);
        EligoArgumento();
    }
}

void FRMTablasGeneral::EligoArgumento()
{
    // The boxes are emptied before the test, so an empty list does not leave the previous entry in
    // them.
    TXTArgumento->clear();
    TXTFuncion->clear();
    TXTFuncion2->clear();
    const QListWidgetItem *item = LSTArgumentos->currentItem();
    if (item == nullptr)
        return;
    const QString linea = item->text();
    // A line is the argument, one separator and the function. With a length of 3 the argument is
    // at 0-2, the separator at 3, the first half at 4-53 and the second at 54-103.
    const int largo = Largo();
    TXTArgumento->setText(linea.left(largo));
    TXTFuncion->setText(linea.mid(largo + 1, 50));
    TXTFuncion2->setText(linea.mid(largo + 51, 50));
}

QList<std::pair<QString, QString>> FRMTablasGeneral::listadas() const
{
    // Both lists go together because deleting a table takes its entries with it, so the rows of
    // either may be touched.
    return m_familias + m_argumentos;
}

void FRMTablasGeneral::releo(const QString &tabla, const QString &argumento)
{
    // CargoTablas leaves the first table selected with its entries loaded. Moving to another row
    // emits the signal, no longer blocked here, and EligoTabla loads that table's entries; if the
    // wanted one is the first there is no signal and nothing more to load.
    CargoTablas();
    for (int i = 0; i < LSTTablas->count(); ++i)
        if (LSTTablas->item(i)->text().left(4) == tabla) {
            LSTTablas->setCurrentRow(i);
            break;
        }
    // Callers that deal with a whole table pass {}, a null string, and stop here.
    if (argumento.isNull())
        return;
    // The length is read after the reload, since the selection has just put the current one in its
    // box. The argument is padded to it for the comparison: "A1" with a length of 3 is looked for
    // as "A1 ".
    const int largo = Largo();
    for (int i = 0; i < LSTArgumentos->count(); ++i)
        if (LSTArgumentos->item(i)->text().left(largo) == argumento.leftJustified(largo)) {
            LSTArgumentos->setCurrentRow(i);
            break;
        }
}

void FRMTablasGeneral::MarcoTablas(bool marcar)
{
    for (int i = 0; i < LSTLTablas->count(); ++i)
        LSTLTablas->item(i)->setCheckState(marcar ? Qt::Checked : Qt::Unchecked);
}

void FRMTablasGeneral::Acepto()
{
    const auto error = [this](const QString &mensaje, QWidget *campo) {
        Dialogos::MsgBox(mensaje, Dialogos::Icono::Critico, windowTitle());
        campo->setFocus();
    };
    // Taken before anything is reloaded, so the write is compared with the rows the user had in
    // view.
    const GrabacionFilas::Leidas leidas = ListasTablas::Leidas(listadas());
    switch (SSIndexTab1->currentIndex()) {
    case 0: {
        if (RutinasGenerales::VerificoInhabilitacion(1, m_bloqueos))
            return;
        const QString tabla = TXTTabla->text();
        const TablasGeneral::Resultado r =
            TablasGeneral::GraboFamilia(tabla, Largo(), TXTDescripcion->text(), &leidas);
        if (r.hecho) {
            // The reload selects the first table again, not the one just saved.
            CargoTablas();
            return;
        }
        // A write refused keeps what was typed, unless the user asked to see the rows as
        // another workstation left them.
        if (r.releer)
            releo(tabla, {});
        // A write can be refused without a text; then there is nothing to show and the focus stays
        // where it is.
        if (r.error.isEmpty())
            return;
        // The box to return to is chosen by how the message starts: "Tabla" goes to the code,
        // "Longitud" to the length, and any other to the name. Rewording those messages in
        // TablasGeneral moves the focus.
        error(r.error, r.error.startsWith(QStringLiteral("Tabla"))      ? TXTTabla
                       : r.error.startsWith(QStringLiteral("Longitud")) ? TXTLongArgumento
                                                                        : TXTDescripcion);
        return;
    }
    case 1: {
        if (RutinasGenerales::VerificoInhabilitacion(1, m_bloqueos))
            return;
        const QString tabla = TXTTabla->text();
        const QString argumento = TXTArgumento->text();
        const TablasGeneral::Resultado r = TablasGeneral::GraboEntrada(
            tabla, argumento, TXTFuncion->text(), TXTFuncion2->text(), &leidas);
        if (!r.hecho) {
            if (r.releer)
                releo(tabla, argumento);
            if (!r.error.isEmpty())
                error(r.error, TXTArgumento);
            return;
        }
        // The entries are read again so that the list and m_argumentos take in the row just
        // written.
        CargoArgumentos();
        // Table SI00 holds general data that the program keeps in memory, so a change to one of
        // its entries is loaded at once.
        if (tabla == QLatin1String("SI00"))
            RutinasSarvel::CargoDatosGenerales();
        return;
    }
    default:
        Listo();
    }
}

void FRMTablasGeneral::Listo()
{
    if (RutinasGenerales::VerificoInhabilitacion(3, m_bloqueos))
        return;
    // CodigoConsulta is global, so an "ACEPTAR" left by an earlier window would start the listing
    // by itself if it were not cleared first.
    CodigoConsulta.clear();
    FRMSalida::Muestro(this);
    if (CodigoConsulta != QLatin1String("ACEPTAR"))
        return;
    // Copied after the output window has closed, so that it takes the choices made there.
    RegistroListado listado = ListadoGlobal;
    QStringList prefijos;
    for (int i = 0; i < LSTLTablas->count(); ++i)
        if (LSTLTablas->item(i)->checkState() == Qt::Checked)
            prefijos << LSTLTablas->item(i)->text().left(4);
    // The listing processes events while it prints. With these controls left enabled, the user
    // could start a second listing or change a table halfway through the first.
    SSIndexTab1->setEnabled(false);
    CMDEliminar->setEnabled(false);
    CMDAceptar->setEnabled(false);
    CMDCancelar->setFocus();
    RutinasImpresion::AbroListado(listado);
    // The function passed in is asked whether to stop. It processes pending events so that a click
    // on Cancelar gets through, and the exchange uses up the request: after answering No, printing
    // goes on and the question comes back only with another click.
    if (!listado.Cancelado)
        TablasGeneral::ImprimoListado(listado, prefijos, [this] {
            Sistema::DejoProcesarEventos();
            if (!std::exchange(m_cancelar, false))
                return false;
            return Dialogos::MsgBox(QStringLiteral("Está seguro que desea cancelar el listado ?"),
                                    Dialogos::Icono::Pregunta, windowTitle(),
                                    Dialogos::Botones::SiNo,
                                    Dialogos::Respuesta::No) == Dialogos::Respuesta::Si;
        });
    SSIndexTab1->setEnabled(true);
    CMDEliminar->setEnabled(true);
    CMDAceptar->setEnabled(true);
    // Drops a request made too late for this listing, which would otherwise bring up the question
    // at the start of the next one.
    m_cancelar = false;
    CargoTablas();
}

void FRMTablasGeneral::Elimino()
{
    if (RutinasGenerales::VerificoInhabilitacion(2, m_bloqueos))
        return;
    // Tables and entries can be deleted from their own tabs and with a row selected; on the
    // listing tab the button does nothing.
    const QString tabla = TXTTabla->text();
    if (SSIndexTab1->currentIndex() == 0 && LSTTablas->currentItem() != nullptr) {
        if (TablasGeneral::FamiliaProtegida(tabla)) {
            Dialogos::MsgBox(QStringLiteral("Tabla inhabilitado para eliminar"),
                             Dialogos::Icono::Critico, QStringLiteral("Eliminación de Tablas"));
            return;
        }
        if (Dialogos::MsgBox(QStringLiteral("Está Seguro que desea eliminar\nTODA la Tabla de ") +
                                 TXTDescripcion->text(),
                             Dialogos::Icono::Pregunta, QStringLiteral("Eliminación de Tabla"),
                             Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
            return;
        // The rows go with the delete as they were loaded, so one changed meanwhile can make it
        // fail; r.releer then asks for the lists to be read again.
        const GrabacionFilas::Leidas leidas = ListasTablas::Leidas(listadas());
        const TablasGeneral::Resultado r = TablasGeneral::BorroFamilia(tabla, &leidas);
        if (!r.hecho) {
            if (r.releer)
                releo(tabla, {});
            return;
        }
        // takeItem hands the item over to the caller, who has to delete it. Signals are left on
        // here, so when the selection moves to a neighbour EligoTabla loads that table.
        delete LSTTablas->takeItem(LSTTablas->currentRow());
    } else if (SSIndexTab1->currentIndex() == 1 && LSTArgumentos->currentItem() != nullptr) {
        // The argument comes from the selected line and not from its box, so text typed over it
        // does not change which entry is deleted.
        const QString argumento = LSTArgumentos->currentItem()->text().left(Largo());
        if (TablasGeneral::EntradaProtegida(tabla, argumento, false)) {
            Dialogos::MsgBox(QStringLiteral("Argumento inhabilitado para eliminar"),
                             Dialogos::Icono::Critico, QStringLiteral("Eliminación de Argumento"));
            return;
        }
        if (Dialogos::MsgBox(QStringLiteral("Está Seguro que desea eliminar\nel ARGUMENTO ") +
                                 TXTArgumento->text().trimmed(),
                             Dialogos::Icono::Pregunta, QStringLiteral("Eliminación de Argumento"),
                             Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
            return;
        const GrabacionFilas::Leidas leidas = ListasTablas::Leidas(listadas());
        const TablasGeneral::Resultado r = TablasGeneral::BorroEntrada(tabla, argumento, &leidas);
        if (!r.hecho) {
            if (r.releer)
                releo(tabla, argumento);
            return;
        }
        // Signals are blocked here, unlike for a table, so the boxes keep the argument and
        // function of the entry just deleted while the selection moves on.
        const QSignalBlocker bloqueo(LSTArgumentos);
        delete LSTArgumentos->takeItem(LSTArgumentos->currentRow());
    }
}

bool FRMTablasGeneral::eventFilter(QObject *objeto, QEvent *evento)
{
    // The type is tested before the cast, since only a key event may be treated as one. click does
    // nothing on a disabled button, so the key cannot delete while a listing runs. Returning true
    // keeps the list from handling the key as well.
    if ((objeto == LSTTablas || objeto == LSTArgumentos) && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Delete) {
        CMDEliminar->click();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void FRMTablasGeneral::closeEvent(QCloseEvent *evento)
{
    // General data may have been changed or deleted through the tables, so it is loaded again
    // before the window goes.
    RutinasSarvel::CargoDatosGenerales();
    QWidget::closeEvent(evento);
}
