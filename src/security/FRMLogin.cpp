#include "FRMLogin.h"

#include "Botonera.h"
#include "ComboMultiColumna.h"
#include "EditTexto.h"
#include "EmpresaActual.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"
#include "Twips.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Where the window stands while a company is being opened: 3850 twips from the top.
constexpr int kTwipsDesdeArriba = 3850;

EditTexto *clave(const char *nombre, QWidget *ventana)
{
    auto *caja = new EditTexto(ventana);
    caja->setObjectName(QString::fromLatin1(nombre));
    caja->setEchoMode(QLineEdit::Password);
    return caja;
}

} // namespace

FRMLogin::FRMLogin(const QString &ultimoUsuario, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_login(DirectorioEmpresaActual, OperacionArchivo, Sistema::aplicacionActual().EXEName),
      m_combo(new ComboMultiColumna(this)), m_anterior(clave("TXTPassword3", this)),
      m_clave(clave("TXTPassword1", this)), m_confirmacion(clave("TXTPassword2", this)),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this)),
      m_etiquetas{new QLabel(QStringLiteral("Co&ntraseña"), this),
                  new QLabel(QStringLiteral("Con&firmar Contraseña"), this),
                  new QLabel(QStringLiteral("&Usuario"), this),
                  new QLabel(QStringLiteral("C&ontraseña Anterior"), this)}
{
    // Its fields are laid out here: the login comes before the window kit's library.
    m_combo->setObjectName(QStringLiteral("COMUsuario"));
    auto *campos = new QGridLayout;
    const std::pair<QLabel *, QWidget *> filas[] = {{m_etiquetas[2], m_combo},
                                                    {m_etiquetas[3], m_anterior},
                                                    {m_etiquetas[0], m_clave},
                                                    {m_etiquetas[1], m_confirmacion}};
    int fila = 0;
    for (const auto &[etiqueta, control] : filas) {
        etiqueta->setObjectName(QStringLiteral("LBL") + control->objectName());
        etiqueta->setBuddy(control);
        campos->addWidget(etiqueta, fila, 0);
        campos->addWidget(control, fila++, 1);
    }
    campos->setColumnStretch(1, 1);
    m_combo->ConfiguroColumnas(QStringLiteral(";"), 0, false, 0);
    // The user shows; the entry number behind it only identifies the entry.
    m_combo->setColumnasVisibles(1);
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar2"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar2"));

    campos->setColumnMinimumWidth(1, 160);
    auto *botones = FilaALaDerecha({m_aceptar, m_cancelar});
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(campos);
    todo->addLayout(botones);
    todo->setSizeConstraint(QLayout::SetFixedSize);

    // Enter is the fields' (see AlEnter), never a default button's.
    for (QPushButton *boton : {m_aceptar, m_cancelar})
        boton->setAutoDefault(false);
    // Leaving the combo checks the user chosen.
    m_combo->installEventFilter(this);

    connect(m_aceptar, &QPushButton::clicked, this, [this] { aceptar(); });
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    const Sistema::RelojDeArena reloj;
    setWindowTitle(m_login.titulo());
    adjustSize();
    RutinasGenerales::InicializoFormulario(this);
    if (m_login.modo() == Login::kModoApertura) {
        const QScreen *pantalla = screen();
        if (pantalla != nullptr)
            move(x(), pantalla->geometry().top() +
                          Twips::APixeles(kTwipsDesdeArriba, pantalla->logicalDotsPerInchY()));
    }
    m_login.CargaUsuarios(ultimoUsuario);
    {
        const QSignalBlocker bloqueo(m_combo);
        m_combo->Clear();
        for (const QString &item : m_login.Items())
            m_combo->AddItem(item);
        m_combo->setCurrentIndex(m_login.Elegido());
    }
    connect(m_combo, &QComboBox::currentIndexChanged, this, [this](int item) { elijo(item); });
    muestroCajas();
    Encontrado = false;
}

FRMLogin::~FRMLogin() = default;

bool FRMLogin::Muestro(const QString &ultimoUsuario, QWidget *parent)
{
    FRMLogin formulario(ultimoUsuario, parent);
    formulario.exec();
    return Encontrado;
}

QLabel *FRMLogin::Etiqueta(int indice) const
{
    return indice >= 0 && indice < 4 ? m_etiquetas[indice] : nullptr;
}

void FRMLogin::elijo(int item)
{
    m_anterior->clear();
    m_clave->clear();
    m_confirmacion->clear();
    m_login.Elijo(item);
    muestroCajas();
}

void FRMLogin::muestroCajas()
{
    const Login::Cajas &c = m_login.cajas();
    m_etiquetas[0]->setText(c.EtiquetaClave);
    m_etiquetas[0]->setEnabled(c.Clave);
    m_clave->setEnabled(c.Clave);
    m_etiquetas[1]->setEnabled(c.Confirmacion);
    m_confirmacion->setEnabled(c.Confirmacion);
    m_etiquetas[3]->setEnabled(c.Anterior);
    m_anterior->setEnabled(c.Anterior);
    m_etiquetas[2]->setEnabled(m_login.ComboHabilitado());
    m_combo->setEnabled(m_login.ComboHabilitado());
}

void FRMLogin::aceptar()
{
    const Login::Paso paso =
        m_login.Acepto(m_clave->text(), m_confirmacion->text(), m_anterior->text());
    if (paso.fin == Login::Fin::Ingreso) {
        accept();
        return;
    }
    if (paso.fin == Login::Fin::Inhabilitado) {
        reject();
        return;
    }
    if (paso.vacioClave)
        m_clave->clear();
    if (paso.vacioAnterior)
        m_anterior->clear();
    muestroCajas();
    enfoco(paso.foco);
}

void FRMLogin::enfoco(Login::Foco foco)
{
    QWidget *destino = nullptr;
    switch (foco) {
    case Login::Foco::Usuario:
        destino = m_combo;
        break;
    case Login::Foco::Anterior:
        destino = m_anterior;
        break;
    case Login::Foco::Clave:
        destino = m_clave;
        break;
    case Login::Foco::Confirmacion:
        destino = m_confirmacion;
        break;
    case Login::Foco::Cancelar:
        destino = m_cancelar;
        break;
    case Login::Foco::Ninguno:
        break;
    }
    if (destino != nullptr)
        destino->setFocus(Qt::OtherFocusReason);
}

bool FRMLogin::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusOut && objeto == m_combo) {
        // Leaving the combo for another control of the window, not for its own list or for a
        // message box.
        const Qt::FocusReason razon = static_cast<QFocusEvent *>(evento)->reason();
        if (razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason &&
            m_login.SalgoDelCombo()) {
            muestroCajas();
            m_anterior->setFocus(Qt::OtherFocusReason);
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

EfectoEnter FRMLogin::AlEnter(QWidget *control)
{
    if (control == m_clave && !m_confirmacion->isEnabled()) {
        aceptar();
        return EfectoEnter::Queda;
    }
    return EfectoEnter::Siguiente;
}
