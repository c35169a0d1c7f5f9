#include "FRMContrasenia.h"

#include "Botonera.h"
#include "ComboMultiColumna.h"
#include "Dialogos.h"
#include "EditTexto.h"
#include "EmpresaActual.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

FRMContrasenia::FRMContrasenia(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_leyenda(new QLabel(this)), m_etiquetaUsuario(new QLabel(QStringLiteral("&Usuario"), this)),
      m_usuario(new ComboMultiColumna(this)),
      m_etiquetaClave(new QLabel(QStringLiteral("C&ontraseña"), this)),
      m_clave(new EditTexto(this)), m_aceptar(new QPushButton(QStringLiteral("&Aceptar"), this)),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar"), this))
{
    const Sistema::RelojDeArena reloj;
    m_modo = RutinasGenerales::ParametrosTexto[0].trimmed();
    RutinasGenerales::ParametrosTexto[0].clear();
    m_presentacion = Contrasenia::PresentacionDe(m_modo);

    setWindowTitle(m_presentacion.Titulo);
    m_leyenda->setText(m_presentacion.Leyenda);
    m_leyenda->setAlignment(Qt::AlignCenter);

    // Its two fields are laid out here: the prompt comes before the window kit's library.
    m_usuario->setObjectName(QStringLiteral("COMUsuario"));
    m_clave->setObjectName(QStringLiteral("TXTPassword"));
    m_clave->setEchoMode(QLineEdit::Password);
    auto *campos = new QGridLayout;
    int fila = 0;
    for (const auto &[etiqueta, control] :
         {std::pair<QLabel *, QWidget *>{m_etiquetaUsuario, m_usuario},
          std::pair<QLabel *, QWidget *>{m_etiquetaClave, m_clave}}) {
        etiqueta->setObjectName(QStringLiteral("LBL") + control->objectName());
        etiqueta->setBuddy(control);
        campos->addWidget(etiqueta, fila, 0);
        campos->addWidget(control, fila++, 1);
    }
    campos->setColumnStretch(1, 1);
    m_usuario->ConfiguroColumnas(QStringLiteral(";"), 0, false, 0);
    // The user shows; the entry number behind it only identifies the entry.
    m_usuario->setColumnasVisibles(1);
    // The box opens when a user is chosen.
    m_etiquetaClave->setEnabled(false);
    m_clave->setEnabled(false);
    // Enter is the fields' (see AlEnter), never a default button's.
    QHBoxLayout *botones = Botonera(m_aceptar, m_cancelar);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_leyenda);
    todo->addLayout(campos);
    todo->addLayout(botones);
    todo->setSizeConstraint(QLayout::SetFixedSize);
    m_usuario->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * 14);

    connect(m_usuario, &QComboBox::currentIndexChanged, this, [this] { alElegirUsuario(); });
    connect(m_aceptar, &QPushButton::clicked, this, [this] { aceptar(); });
    connect(m_cancelar, &QPushButton::clicked, this, &FRMContrasenia::reject);

    CargaUsuarios();
    if (m_presentacion.UsuarioFijo) {
        if (m_usuario->count() > 0)
            m_usuario->setCurrentIndex(0);
        m_etiquetaUsuario->setEnabled(false);
        m_usuario->setEnabled(false);
    }
    m_etiquetaClave->setVisible(m_presentacion.PideClave);
    m_clave->setVisible(m_presentacion.PideClave);

    // The prompt skips the lock check of the standard load (the check itself opens it) and is
    // centred on the screen; it is formatted and given the keyboard of every window, and its
    // legend stands out afterwards.
    RutinasGenerales::PreparoVentana(this);
    QFont letra = m_leyenda->font();
    letra.setBold(true);
    if (letra.pointSizeF() > 0)
        letra.setPointSizeF(letra.pointSizeF() * 1.25);
    m_leyenda->setFont(letra);
    adjustSize();
    move(screen()->availableGeometry().center() - rect().center());
    Encontrado = false;
}

FRMContrasenia::~FRMContrasenia() = default;

bool FRMContrasenia::Muestro(QWidget *parent)
{
    FRMContrasenia formulario(parent);
    formulario.exec();
    return Encontrado;
}

void FRMContrasenia::CargaUsuarios()
{
    m_usuario->Clear();
    m_entradas = Contrasenia::CargaUsuarios(m_modo, RutinasGenerales::ParametrosTexto[1],
                                            DirectorioEmpresaActual);
    for (const Contrasenia::Entrada &e : std::as_const(m_entradas))
        m_usuario->AddItem(Contrasenia::ItemDeCombo(e));
    if (!m_presentacion.UsuarioFijo && m_usuario->currentIndex() < 0 && m_usuario->count() > 0)
        m_usuario->setCurrentIndex(0);
}

void FRMContrasenia::alElegirUsuario()
{
    if (m_usuario->currentIndex() < 0)
        return;
    m_etiquetaClave->setEnabled(true);
    m_clave->setEnabled(true);
}

const Contrasenia::Entrada *FRMContrasenia::elegida() const
{
    const int fila = m_usuario->currentIndex();
    if (fila < 0)
        return nullptr;
    bool ok = false;
    const int indice = m_usuario->Columna(fila, 1).toInt(&ok);
    if (!ok)
        return nullptr;
    for (const Contrasenia::Entrada &e : m_entradas)
        if (e.Indice == indice)
            return &e;
    return nullptr;
}

void FRMContrasenia::aceptar()
{
    const Contrasenia::Entrada *entrada = elegida();
    if (entrada == nullptr) {
        m_usuario->setFocus();
        return;
    }
    const Contrasenia::Resultado resultado =
        Contrasenia::Acepto(*entrada, m_presentacion.PideClave, m_clave->text());
    if (resultado != Contrasenia::Resultado::Aceptado) {
        Dialogos::MsgBox(Contrasenia::MensajeDe(resultado), Dialogos::Icono::Informacion,
                         windowTitle());
        if (resultado == Contrasenia::Resultado::ClaveIncorrecta)
            m_clave->clear();
        m_clave->setFocus();
        return;
    }
    if (const std::optional<QString> respuesta = Contrasenia::RespuestaDe(m_modo, *entrada))
        RutinasGenerales::ParametrosTexto[0] = *respuesta;
    Encontrado = true;
    accept();
}

void FRMContrasenia::reject()
{
    Encontrado = false;
    QDialog::reject();
}

EfectoEnter FRMContrasenia::AlEnter(QWidget *control)
{
    if (control == m_clave) {
        m_aceptar->click();
        return EfectoEnter::Queda;
    }
    return EfectoEnter::Siguiente;
}
