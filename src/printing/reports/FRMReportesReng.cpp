/*
 * Edits the lines of one report and the accounts of each line, in a dialog whose two tabs share
 * one list. CargaRenglones fills the list for the open tab, and elijo cuts the chosen row by fixed
 * positions into the fields, which Aceptar, Eliminar and Copiar read back and hand to
 * ReportesUsuario. m_grupo remembers the line chosen on the first tab, whose accounts the second
 * one shows. The global RespuestaConsulta brings in the report code and later carries the answers
 * of the funds account consult.
 */
#include "FRMReportesReng.h"

#include "ConsultaContable.h"
#include "ConsultaCuentasFondos.h"
#include "Dialogos.h"
#include "ReportesUsuario.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"
#include "TablaDeCampos.h"
#include "TablasCombos.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The fields name their tab by these texts. The code below takes index 0 for the lines and index 1
// for the accounts, so the tabs must come in that order.
const QString kRenglones = QStringLiteral("&Renglones");
const QString kCuentas = QStringLiteral("Cuenta&s");
// Index i serves the caption, the field TXTSAi and Cuenta::importes[i] alike. Four stand on a row,
// so the second set falls under the first: TXTSA5 under TXTSA1.
const char *const kImportes[] = {"S.Ant.M.&L.", "Déb.M.&L.", "Créd.M.&L.", "S.Act.M.&L.",
                                 "&M.E.",       "&M.E.",     "&M.E.",      "&M.E."};

QString nombreImporte(int i)
{
    return QStringLiteral("TXTSA%1").arg(i);
}

} // namespace

// The opener must leave the report code in RespuestaConsulta; it is cleared once read, so that a
// later consult does not find it there. The fields are emptied before CargaRenglones, which fills
// them from the first row if there is one.
FRMReportesReng::FRMReportesReng(QWidget *padre)
    : QDialog(padre), m_codigo(RespuestaConsulta.left(2)), m_lista(new QListWidget(this)),
      m_pestanias(new QTabWidget(this))
{
    RespuestaConsulta.clear();
    setObjectName(QStringLiteral("FRMReportesReng"));
    setWindowTitle(QStringLiteral("Reportes - Renglones"));
    m_lista->setObjectName(QStringLiteral("LSTDatos"));
    // The items show the rows' positions: a fixed-pitch face keeps them in columns.
    m_lista->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_pestanias->setObjectName(QStringLiteral("SSIndexTab1"));
    using Campos::Tipo;
    std::vector<Campos::Campo> campos{
        {.nombre = QStringLiteral("TXTGrupo"),
         .etiqueta = QStringLiteral("R&englón"),
         .largo = 3,
         .pestania = kRenglones},
        {.nombre = QStringLiteral("TXTTexto"),
         .etiqueta = QStringLiteral("&Descripción"),
         .largo = 30,
         .pestania = kRenglones},
        {.nombre = QStringLiteral("TXTMeses"),
         .etiqueta = QStringLiteral("&Meses"),
         .largo = 40,
         .pestania = kRenglones},
        {.nombre = QStringLiteral("TXTCodText"),
         .etiqueta = QStringLiteral("R&englón"),
         .largo = 3,
         .pestania = kCuentas},
        {.nombre = QStringLiteral("TXTSecuencia"),
         .etiqueta = QStringLiteral("Secuenc&ia"),
         .largo = 2,
         .alLado = true,
         .pestania = kCuentas},
        {.nombre = QStringLiteral("TXTCuenta"),
         .etiqueta = QStringLiteral("C&uenta"),
         .largo = 12,
         .pestania = kCuentas},
        {.nombre = QStringLiteral("CMDCtasInst"),
         .etiqueta = QStringLiteral("...."),
         .tipo = Tipo::Boton,
         .alLado = true,
         .pestania = kCuentas},
        {.nombre = QStringLiteral("TXTCCosto"),
         .etiqueta = QStringLiteral("C.C&osto"),
         .largo = 12,
         .pestania = kCuentas},
        {.nombre = QStringLiteral("CHKANegoc"),
         .etiqueta = QStringLiteral("A.&Neg."),
         .tipo = Tipo::Casilla,
         .alLado = true,
         .pestania = kCuentas},
        {.nombre = QStringLiteral("TXTSumaReng"),
         .etiqueta = QStringLiteral("Suma Re&ng."),
         .largo = 20,
         .pestania = kCuentas},
    };
    for (int i = 0; i < 8; ++i)
        campos.push_back({.nombre = nombreImporte(i),
                          .etiqueta = QString::fromUtf8(kImportes[i]),
                          .largo = 5,
                          .alLado = i % 4 != 0,
                          .pestania = kCuentas});
    m_campos = std::make_unique<Campos::Tabla>(this, std::move(campos), m_pestanias);
    m_generar = m_campos->Control<QPushButton>(QStringLiteral("CMDCtasInst"));
    m_generar->setToolTip(QStringLiteral(
        "Con este Botón puede generar varias Secuencias con las Cuentas seleccionadas"));

    m_copiar = new QPushButton(QStringLiteral("C&opiar"), this);
    m_copiar->setObjectName(QStringLiteral("CMDCopiar"));
    m_copiar->setToolTip(QStringLiteral("Ingrese un Nuevo Nro. de Renglón y luego Click en el "
                                        "Botón para Copiar el Renglón seleccionado"));
    auto *nuevo = new QLineEdit(this);
    nuevo->setObjectName(QStringLiteral("TXTNueCod"));
    nuevo->setMaxLength(3);
    auto *eliminar = new QPushButton(QStringLiteral("&Eliminar"), this);
    auto *aceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    eliminar->setObjectName(QStringLiteral("CMDEliminar"));
    aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    auto *botones = new QHBoxLayout;
    botones->addWidget(m_copiar);
    botones->addWidget(nuevo);
    botones->addStretch();
    for (QPushButton *b : {eliminar, aceptar, cancelar})
        botones->addWidget(b);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_lista, 1);
    todo->addWidget(m_pestanias);
    todo->addLayout(m_campos->Disposicion());
    todo->addLayout(botones);

    connect(m_lista, &QListWidget::currentRowChanged, this, &FRMReportesReng::elijo);
    connect(m_pestanias, &QTabWidget::currentChanged, this, &FRMReportesReng::cambioPestania);
    connect(m_copiar, &QPushButton::clicked, this, &FRMReportesReng::Copiar);
    connect(eliminar, &QPushButton::clicked, this, &FRMReportesReng::Eliminar);
    connect(aceptar, &QPushButton::clicked, this, &FRMReportesReng::Aceptar);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_generar, &QPushButton::clicked, this, &FRMReportesReng::GeneroCuentas);
    // Runs on leaving the field as well as on Enter. An empty account is let through here, while
    // AlEnter sends it to ValidaCuenta too.
    connect(m_campos->Control<QLineEdit>(QStringLiteral("TXTCuenta")), &QLineEdit::editingFinished,
            this, [this] {
                if (!m_campos->Valor(QStringLiteral("TXTCuenta")).toString().trimmed().isEmpty())
                    ValidaCuenta();
            });
    auto *cuenta = m_campos->Control<QLineEdit>(QStringLiteral("TXTCuenta"));
    cuenta->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cuenta, &QWidget::customContextMenuRequested, this, [this, cuenta] {
        // GeneroCuentas puts a request in this global before the same call, so here it must start
        // empty, and it is emptied again afterwards. setText does not fire editingFinished, so the
        // chosen account has to be validated explicitly.
        RespuestaConsulta.clear();
        if (RutinasPemrin::ConsultoCuentasFondos(cuenta) &&
            !RespuestaConsulta.trimmed().isEmpty()) {
            cuenta->setText(RespuestaConsulta.left(12).trimmed());
            ValidaCuenta();
        }
        RespuestaConsulta.clear();
    });
    auto *centro = m_campos->Control<QLineEdit>(QStringLiteral("TXTCCosto"));
    centro->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(centro, &QWidget::customContextMenuRequested, this, [this, centro] {
        const bool area = m_campos->Valor(QStringLiteral("CHKANegoc")).toBool();
        const QString elegido = RutinasPemrin::ConsultoCuentasContables(
            area ? QStringLiteral("AN") : QStringLiteral("CC"), centro);
        if (!elegido.isEmpty())
            centro->setText(elegido.trimmed());
    });
    m_lista->installEventFilter(this);
    resize(760, 520);
    RutinasGenerales::InicializoFormulario(this);
    limpioCampos();
    CargaRenglones();
}

FRMReportesReng::~FRMReportesReng() = default;

// Blank or non-numeric text gives 0, which Eliminar takes as no line; "007" gives 7. It reads what
// is typed, which may differ from the selected row.
int FRMReportesReng::grupoTipeado() const
{
    const QString texto =
        m_campos
            ->Valor(m_pestanias->currentIndex() == 0 ? QStringLiteral("TXTGrupo")
                                                     : QStringLiteral("TXTCodText"))
            .toString()
            .trimmed();
    bool ok = false;
    const int grupo = texto.toInt(&ok);
    return ok ? grupo : 0;
}

// Positions 7 to 9 of the key hold the line, 10 and 11 the sequence: with 007 and 03 there, the
// first tab looks for a row starting "007 " and the second for "03 ". The result is the row's text
// after that blank.
QString FRMReportesReng::leida(const QString &clave) const
{
    // The rows the list shows, as the window read them; one it does not show counts as none.
    const QString numero = m_pestanias->currentIndex() == 0 ? clave.mid(7, 3) : clave.mid(10, 2);
    // The list holds the accounts of m_grupo, but another line number may have been typed; without
    // this test the same sequence of the wrong line would be returned.
    if (m_pestanias->currentIndex() == 1 && clave.mid(7, 3).toInt() != m_grupo)
        return {};
    for (int i = 0; i < m_lista->count(); ++i) {
        const QString item = m_lista->item(i)->text();
        if (item.startsWith(numero + u' '))
            return item.mid(numero.size() + 1);
    }
    return {};
}

void FRMReportesReng::CargaRenglones()
{
    // Reloading keeps the position, not the item: after deleting the last of 5 rows, row 4 becomes
    // min(4, 3) = 3. With no row selected, -1 becomes 0.
    const int posicion = std::max(m_lista->currentRow(), 0);
    // Otherwise clear and setCurrentRow would fire elijo in the middle of the reload. It is called
    // once by hand below instead; for an empty list it gets -1 and leaves the fields untouched.
    const QSignalBlocker bloqueo(m_lista);
    m_lista->clear();
    m_lista->addItems(m_pestanias->currentIndex() == 0
                          ? ReportesUsuario::ListoRenglones(m_codigo)
                          : ReportesUsuario::ListoCuentas(m_codigo, m_grupo));
    if (m_lista->count() > 0)
        m_lista->setCurrentRow(std::min(posicion, m_lista->count() - 1));
    elijo(m_lista->currentRow());
    m_lista->setFocus();
}

// A line's row holds the number at positions 0 to 2, the text at 4 to 33 and the months at 34 to
// 73. An account's row holds the sequence at 0 and 1 and the account data from 3 on. The tab index
// decides which layout applies, so list and tab must agree when this runs.
void FRMReportesReng::elijo(int fila)
{
    if (fila < 0 || fila >= m_lista->count())
        return;
    const QString item = m_lista->item(fila)->text().leftJustified(110);
    if (m_pestanias->currentIndex() == 0) {
        m_grupo = item.left(3).toInt();
        m_campos->setValor(QStringLiteral("TXTGrupo"), item.left(3));
        // Trailing blanks only: a month's slot keeps its place.
        const auto sinFinales = [](QString texto) {
            while (texto.endsWith(u' '))
                texto.chop(1);
            return texto;
        };
        m_campos->setValor(QStringLiteral("TXTTexto"), sinFinales(item.mid(4, 30)));
        m_campos->setValor(QStringLiteral("TXTMeses"), sinFinales(item.mid(34, 40)));
        return;
    }
    // A reference row sets fewer fields than an account row, so without this the centre and
    // amounts of the row shown before would remain.
    limpioCampos();
    const ReportesUsuario::Cuenta c = ReportesUsuario::DesarmoCuenta(item.mid(3));
    m_campos->setValor(QStringLiteral("TXTCodText"),
                       QString::number(m_grupo).rightJustified(3, u'0'));
    m_campos->setValor(QStringLiteral("TXTSecuencia"), item.left(2));
    m_campos->setValor(QStringLiteral("TXTCuenta"), c.cuenta);
    // Judged by the first character, with a capital R; an empty account counts as a reference too.
    // Such a row shows sumaRenglones in place of the centre and the amounts.
    const bool referencia =
        c.cuenta.isEmpty() || c.cuenta.startsWith(u'R') || c.cuenta.startsWith(u'<');
    habilitoSegunCuenta(referencia);
    if (referencia) {
        m_campos->setValor(QStringLiteral("TXTSumaReng"), c.sumaRenglones);
        return;
    }
    m_campos->setValor(QStringLiteral("TXTCCosto"), c.centro);
    m_campos->setValor(QStringLiteral("CHKANegoc"), c.area);
    for (int i = 0; i < 8; ++i)
        m_campos->setValor(nombreImporte(i), c.importes[i]);
}

// Runs once the tab has changed but while the list still holds the rows of the tab being left;
// CargaRenglones replaces them at the end. On the way to the accounts, currentRow is therefore
// still the row of a line.
void FRMReportesReng::cambioPestania(int pestania)
{
    limpioCampos();
    if (pestania == 1) {
        m_posicionRenglones = m_lista->currentRow();
        // An empty list gives elijo nothing to show, so the line number is set here for the first
        // account to be entered.
        m_campos->setValor(QStringLiteral("TXTCodText"),
                           QString::number(m_grupo).rightJustified(3, u'0'));
    }
    m_copiar->setEnabled(pestania == 0);
    findChild<QLineEdit *>(QStringLiteral("TXTNueCod"))->setEnabled(pestania == 0);
    {
        // Blocked because elijo would cut a row of the old tab by the layout of the new one.
        const QSignalBlocker bloqueo(m_lista);
        m_lista->setCurrentRow(pestania == 0 ? m_posicionRenglones : 0);
    }
    CargaRenglones();
}

// Also enables the fields of an ordinary account again, so elijo has to call habilitoSegunCuenta
// after it, not before. m_grupo and TXTNueCod, which is not one of the fields of m_campos, are
// left alone.
void FRMReportesReng::limpioCampos()
{
    for (const Campos::Campo &c : m_campos->Definiciones())
        if (c.tipo != Campos::Tipo::Boton)
            m_campos->setValor(c.nombre, c.tipo == Campos::Tipo::Casilla ? QVariant(false)
                                                                         : QVariant(QString()));
    habilitoSegunCuenta(false);
}

void FRMReportesReng::habilitoSegunCuenta(bool referencia)
{
    m_campos->Control(QStringLiteral("TXTSumaReng"))->setEnabled(referencia);
    m_campos->Control(QStringLiteral("TXTCCosto"))->setEnabled(!referencia);
    m_campos->Control(QStringLiteral("CHKANegoc"))->setEnabled(!referencia);
    for (int i = 0; i < 8; ++i)
        m_campos->Control(nombreImporte(i))->setEnabled(!referencia);
}

// The fields that do not suit the class are emptied as well as disabled, because Aceptar reads
// disabled fields too and would pass on leftovers. An invalid account shows a message and changes
// no field. The return value tells AlEnter whether the cursor may leave.
bool FRMReportesReng::ValidaCuenta()
{
    const QString cuenta = m_campos->Valor(QStringLiteral("TXTCuenta")).toString();
    switch (ReportesUsuario::ClasificoCuenta(cuenta)) {
    case ReportesUsuario::ClaseCuenta::Fondos:
        m_campos->setValor(QStringLiteral("TXTSumaReng"), QString());
        habilitoSegunCuenta(false);
        return true;
    case ReportesUsuario::ClaseCuenta::Referencia:
        m_campos->setValor(QStringLiteral("TXTCCosto"), QString());
        m_campos->setValor(QStringLiteral("CHKANegoc"), false);
        for (int i = 0; i < 8; ++i)
            m_campos->setValor(nombreImporte(i), QString());
        habilitoSegunCuenta(true);
        return true;
    case ReportesUsuario::ClaseCuenta::Invalida:
        break;
    }
    Dialogos::MsgBox(QStringLiteral("Verifique el rango."), Dialogos::Icono::Exclamacion,
                     QStringLiteral("Error en rango"));
    return false;
}

// The numbers come from the fields, not from the selected row; leida looks for the listed row with
// the same numbers and gives an empty text when there is none. A failed save keeps the typed data.
// After a good one the row at the former position is shown, which need not be the one just saved.
void FRMReportesReng::Aceptar()
{
    const int grupo = grupoTipeado();
    bool grabado = false;
    if (m_pestanias->currentIndex() == 0) {
        grabado = ReportesUsuario::GraboRenglon(
            m_codigo, grupo, m_campos->Valor(QStringLiteral("TXTTexto")).toString(),
            m_campos->Valor(QStringLiteral("TXTMeses")).toString(),
            leida(ReportesUsuario::Clave(m_codigo, grupo, 0)), windowTitle());
        if (!grabado &&
            ReportesUsuario::ControlMeses(m_campos->Valor(QStringLiteral("TXTMeses")).toString()))
            m_campos->Control(QStringLiteral("TXTMeses"))->setFocus();
    } else {
        const QString secuencia = m_campos->Valor(QStringLiteral("TXTSecuencia")).toString();
        ReportesUsuario::Cuenta c;
        c.cuenta = m_campos->Valor(QStringLiteral("TXTCuenta")).toString();
        c.centro = m_campos->Valor(QStringLiteral("TXTCCosto")).toString();
        c.area = m_campos->Valor(QStringLiteral("CHKANegoc")).toBool();
        c.sumaRenglones = m_campos->Valor(QStringLiteral("TXTSumaReng")).toString();
        for (int i = 0; i < 8; ++i)
            c.importes[i] = m_campos->Valor(nombreImporte(i)).toString();
        bool ok = false;
        // "7" and "07" both give 7. For text that is no number the previous row is passed as
        // empty, and GraboCuenta gets the sequence as typed.
        const int numero = secuencia.trimmed().right(2).toInt(&ok);
        grabado = ReportesUsuario::GraboCuenta(
            m_codigo, grupo, secuencia, c,
            ok ? leida(ReportesUsuario::Clave(m_codigo, grupo, numero)) : QString(), windowTitle());
    }
    if (!grabado)
        return;
    limpioCampos();
    CargaRenglones();
}

// Also reached with the Delete key in the list. It deletes by the typed numbers, and a line number
// of 0 or text that is no number ends it without a message.
void FRMReportesReng::Eliminar()
{
    const int grupo = grupoTipeado();
    if (grupo == 0)
        return;
    if (m_pestanias->currentIndex() == 0) {
        if (Dialogos::MsgBox(QStringLiteral("Al borrar el Renglón también se borrarán\n\rtodas "
                                            "las Secuencias. Confirma la eliminación?"),
                             Dialogos::Icono::Pregunta, QStringLiteral("Renglones"),
                             Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si)
            ReportesUsuario::EliminoRenglon(m_codigo, grupo, windowTitle());
    } else {
        bool ok = false;
        const int secuencia =
            m_campos->Valor(QStringLiteral("TXTSecuencia")).toString().trimmed().toInt(&ok);
        if (!ok)
            return;
        if (Dialogos::MsgBox(QStringLiteral("Está Seguro ?"), Dialogos::Icono::Pregunta,
                             QStringLiteral("Detalle de Renglón"), Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) == Dialogos::Respuesta::Si)
            ReportesUsuario::EliminoCuenta(m_codigo, grupo, secuencia, windowTitle());
    }
    // Runs after a No too, so edits not yet saved give way to the data of the selected row.
    limpioCampos();
    CargaRenglones();
}

// Copies the line typed in TXTGrupo to the number in TXTNueCod; cambioPestania keeps the button to
// the first tab. After a failure the new number stays in its field to be corrected.
void FRMReportesReng::Copiar()
{
    auto *nuevo = findChild<QLineEdit *>(QStringLiteral("TXTNueCod"));
    m_copiar->setEnabled(false);
    bool copiado = false;
    {
        Sistema::RelojDeArena reloj;
        copiado =
            ReportesUsuario::CopioRenglon(m_codigo, grupoTipeado(), nuevo->text(), windowTitle());
    }
    m_copiar->setEnabled(true);
    if (!copiado) {
        nuevo->setFocus();
        return;
    }
    CargaRenglones();
    nuevo->clear();
}

// Makes several accounts from one set of typed data: the centre, the box and the amounts serve as
// a template, and the accounts come from the consult. The typed account, sequence and sum of lines
// are not used.
void FRMReportesReng::GeneroCuentas()
{
    if (Dialogos::MsgBox(QStringLiteral("Luego de ingresar los demás datos, debe seleccionar "
                                        "varias Cuentas.\nDesea Continuar?"),
                         Dialogos::Icono::Pregunta, QStringLiteral("Genera Cuentas"),
                         Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) != Dialogos::Respuesta::Si)
        return;
    // The global carries the request in and the chosen accounts out. It is copied and cleared at
    // once, so that no later consult finds it filled.
    RespuestaConsulta = QStringLiteral("SV");
    RutinasPemrin::ConsultoCuentasFondos(m_generar);
    const QString cuentas = RespuestaConsulta;
    RespuestaConsulta.clear();
    if (cuentas.trimmed().isEmpty())
        return;
    ReportesUsuario::Cuenta plantilla;
    plantilla.centro = m_campos->Valor(QStringLiteral("TXTCCosto")).toString();
    plantilla.area = m_campos->Valor(QStringLiteral("CHKANegoc")).toBool();
    for (int i = 0; i < 8; ++i)
        plantilla.importes[i] = m_campos->Valor(nombreImporte(i)).toString();
    m_generar->setEnabled(false);
    {
        Sistema::RelojDeArena reloj;
        ReportesUsuario::GeneroCuentas(m_codigo, grupoTipeado(), cuentas, plantilla,
                                       QStringLiteral("Genera Cuentas"));
    }
    m_generar->setEnabled(true);
    CargaRenglones();
}

// Queda goes with the cases that have placed the focus themselves, and with an account that must
// be corrected. TXTMeses and TXTSumaReng lead straight to Aceptar; from the list, focus jumps past
// the numbers to the description or the account.
EfectoEnter FRMReportesReng::AlEnter(QWidget *control)
{
    const auto es = [this, control](const char *nombre) {
        return control == m_campos->Control(QString::fromLatin1(nombre));
    };
    if (es("TXTCuenta"))
        return ValidaCuenta() ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    if (es("TXTMeses") || es("TXTSumaReng")) {
        findChild<QPushButton *>(QStringLiteral("CMDAceptar"))->setFocus();
        return EfectoEnter::Queda;
    }
    if (control == m_lista) {
        m_campos
            ->Control(m_pestanias->currentIndex() == 0 ? QStringLiteral("TXTTexto")
                                                       : QStringLiteral("TXTCuenta"))
            ->setFocus();
        return EfectoEnter::Queda;
    }
    return EfectoEnter::Siguiente;
}

// Returning true keeps both keys from the list itself. Insert does what Enter does there: it moves
// to the fields without clearing them, so the data of the selected row stays as a starting point.
bool FRMReportesReng::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == m_lista && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Delete) {
            Eliminar();
            return true;
        }
        if (tecla == Qt::Key_Insert) {
            AlEnter(m_lista);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
