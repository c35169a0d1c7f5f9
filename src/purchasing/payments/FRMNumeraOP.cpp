/*
 * Proposes the number of a payment order and lets the user confirm it together with the copies of
 * each withholding certificate. The constructor reads the request from the shared parameters,
 * shows the suggestion through LeoNumeracion and then clears those parameters. Acepto has the
 * number checked against the suggestion and writes branch, number and copies back to the same
 * shared place, so nothing else may use it between acceptance and the caller's reading.
 */
#include "FRMNumeraOP.h"

#include "Botonera.h"
#include "DatosGenerales.h"
#include "EditTexto.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesControles.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesVentanas.h"
#include "Sistema.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

using RutinasGenerales::ParametrosEntero;
using RutinasGenerales::ParametrosTexto;

FRMNumeraOP::FRMNumeraOP(QWidget *padre)
    : QDialog(padre), m_sucursal(new EditTexto(this)), m_numero(new EditTexto(this)),
      m_marcoCopias(new QGroupBox(QStringLiteral("Copias de los certificados de retenciones"))),
      m_aceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      m_cancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    const Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMNumeraOP"));
    setWindowTitle(QStringLiteral("Numeración Sugerida"));
    m_sucursal->setObjectName(QStringLiteral("TXTSucursal"));
    m_numero->setObjectName(QStringLiteral("TXTNumeracion"));
    m_numero->setMaxLength(8);
    m_numero->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,8}")), m_numero));
    m_aceptar->setObjectName(QStringLiteral("CMDAceptar"));
    m_cancelar->setObjectName(QStringLiteral("CMDCancelar"));
    m_aceptar->setAutoDefault(false);
    m_cancelar->setAutoDefault(false);

    auto *datos = new QGridLayout;
    auto *etiquetaSucursal = new QLabel(QStringLiteral("&Sucursal"));
    etiquetaSucursal->setBuddy(m_sucursal);
    auto *etiquetaNumero = new QLabel(QStringLiteral("&Comprobante"));
    etiquetaNumero->setBuddy(m_numero);
    datos->addWidget(etiquetaSucursal, 0, 0);
    datos->addWidget(m_sucursal, 0, 1);
    datos->addWidget(etiquetaNumero, 1, 0);
    datos->addWidget(m_numero, 1, 1);
    // The position is the kind of certificate and matches the request's flags and m_copias.
    // Caption 0 may be replaced according to the country, and captions 4 to 9 are overwritten
    // below with the texts of the request.
    const char *const titulos[] = {"Ganancias",
                                   "I.V.A.",
                                   "Con destino al S.U.S.S.",
                                   " Eventuales y/o Limpieza",
                                   "Ing.Brutos B43/96",
                                   "Ing.Brutos Variable",
                                   "Ing.Brutos",
                                   "Ing.Brutos",
                                   "Ing.Brutos",
                                   "Ing.Brutos"};
    auto *copias = new QGridLayout(m_marcoCopias);
    for (int i = 0; i < NumeracionOrdenPago::kTiposCertificado; ++i) {
        auto *spin = new QSpinBox;
        spin->setObjectName(QStringLiteral("SPNCopias_%1").arg(i));
        // The upper limit keeps each count to one digit, which the answer relies on because it
        // carries one digit per kind.
        spin->setRange(0, 9);
        auto *titulo = new QLabel(QString::fromUtf8(titulos[i]));
        titulo->setObjectName(QStringLiteral("Label_%1").arg(i + 2));
        titulo->setBuddy(spin);
        // Five kinds go in each column pair, caption then spin box: kind 7 lands in row 2, columns
        // 2 and 3.
        copias->addWidget(titulo, i % 5, 2 * (i / 5));
        copias->addWidget(spin, i % 5, 2 * (i / 5) + 1);
        m_copias[std::size_t(i)] = spin;
        m_titulos[std::size_t(i)] = titulo;
    }
    auto *botones = FilaALaDerecha({m_aceptar, m_cancelar});
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(datos);
    todo->addWidget(m_marcoCopias);
    todo->addLayout(botones);
    // The dialog follows its size hint, so it shrinks when the frame of copies is hidden.
    todo->setSizeConstraint(QLayout::SetFixedSize);

    // The request, consumed as the dialog loads.
    m_casilla = NumeracionOrdenPago::CasillaValida(ParametrosEntero[0]);
    m_codigo = ParametrosTexto[1].trimmed();
    m_sucursal->setText(NumeracionSugerida::CuatroCifras(ParametrosTexto[3].trimmed()));
    m_sucursal->setEnabled(false);
    m_numero->setEnabled(ParametrosTexto[5] != u"S");
    if (DatosGenerales.PAIS == u"R")
        m_titulos[0]->setText(QStringLiteral("4ta.Categoría"));
    else if (DatosGenerales.PAIS == u"B")
        m_titulos[0]->setText(QStringLiteral("IBE"));
    NumeracionOrdenPago::Tipos imprime{};
    for (int i = 0; i < NumeracionOrdenPago::kTiposCertificado; ++i)
        imprime[std::size_t(i)] = ParametrosEntero[std::size_t(i) + 1] != 0;
    // A kind to print starts with its default copies, or with 1 when the default is 0, so a
    // requested certificate is not skipped by omission. A kind that is not requested shows 0 and
    // stays disabled.
    const NumeracionOrdenPago::Copias porDefecto = NumeracionOrdenPago::CopiasPorDefecto(imprime);
    bool alguna = false;
    for (int i = 0; i < NumeracionOrdenPago::kTiposCertificado; ++i) {
        const std::size_t k = std::size_t(i);
        m_copias[k]->setEnabled(imprime[k]);
        m_copias[k]->setValue(imprime[k] ? (porDefecto[k] > 0 ? porDefecto[k] : 1) : 0);
        alguna = alguna || imprime[k];
    }
    // Caption 4 takes text 10 and caption 9 takes text 15.
    for (int i = 0; i < 6; ++i)
        m_titulos[std::size_t(i) + 4]->setText(ParametrosTexto[std::size_t(i) + 10].trimmed());
    m_marcoCopias->setVisible(alguna);

    connect(m_aceptar, &QPushButton::clicked, this, &FRMNumeraOP::Acepto);
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    RutinasGenerales::InicializoFormulario(this);
    // Clearing comes after the last read of the request, captions included. It also leaves the
    // shared texts and the lookup answer empty if the user cancels.
    LeoNumeracion();
    RutinasGenerales::LimpioParametros();
    CodigoConsulta.clear();
}

// Keeps the whole suggestion in m_sugerencia, since Acepto needs it to judge the number finally
// typed. Without a suggestion "&Aceptar" is disabled and the user can only cancel.
void FRMNumeraOP::LeoNumeracion()
{
    // A row that cannot be read nor made leaves no number to take: the dialog gives none.
    m_sinNumero =
        !NumeracionOrdenPago::Propongo(m_codigo, m_sucursal->text(), m_casilla, m_sugerencia);
    m_numero->setText(m_sugerencia.numero);
    m_aceptar->setEnabled(!m_sinNumero);
}

// When Elijo refuses the number, the field gets back the number Elijo returned and the dialog
// stays open. The copies are stored only after the number has been accepted.
void FRMNumeraOP::Acepto()
{
    QString numero;
    if (!NumeracionOrdenPago::Elijo(m_sugerencia, m_sucursal->text(), m_casilla, m_numero->text(),
                                    numero, m_elegido)) {
        m_numero->setText(numero);
        RutinasGenerales::DoyFoco(m_numero);
        return;
    }
    NumeracionOrdenPago::Copias copias{};
    for (int i = 0; i < NumeracionOrdenPago::kTiposCertificado; ++i)
        copias[std::size_t(i)] = m_copias[std::size_t(i)]->value();
    NumeracionOrdenPago::GraboCopias(copias);
    // The clearing must precede the results, or it would wipe them.
    RutinasGenerales::LimpioParametros();
    // The branch of the suggestion wins over the one shown; the field serves only when the
    // suggestion carries none.
    ParametrosTexto[3] =
        m_sugerencia.sucursal.isEmpty() ? m_sucursal->text() : m_sugerencia.sucursal;
    ParametrosTexto[4] = numero;
    CodigoConsulta = NumeracionOrdenPago::TextoCopias(copias);
    Encontrado = true;
    accept();
}
