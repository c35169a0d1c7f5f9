#pragma once

#include "ConsultaCuentaValores.h"
#include "RutinasGrilla.h"

#include <QObject>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class BrowseGrid;
class EditFecha;
class QLabel;
class QLayout;
class QPushButton;
class QTabWidget;
class QWidget;

// A tab page: the row above, the grid and the row below (either may be missing).
QWidget *PaginaGrilla(QLayout *arriba, BrowseGrid *grilla, QLayout *abajo = nullptr);
// A party grid's own popup: the images and attachments of the current row's code, under the
// document key of `prefijo` ("C" a customer, "P" a supplier) and the code.
void MenuImagenes(const BrowseGrid &tabla, const QString &prefijo);

// The two tabs that the customer and supplier lookups and the credit-risk window show of the
// party of their list: the account vouchers and the values received from or delivered to it,
// each over a period with its "Actualizar", its popup filter and the sums of its balances in
// both currencies.
class PestanasCuentaValores final : public QObject
{
    Q_OBJECT
public:
    // How a window has them: whose account, the button's caption, the account grid's
    // statement, whether its currency and rate columns come before the amounts, the caption of
    // the values' local amount, the layout names' stem, whether each sum is one label ("Saldo
    // ML: " and the amount) or a bare amount beside its caption, and whether the dates take the
    // calendar and the period on a double click.
    struct Forma
    {
        ConsultaCuentaValores::Lado lado = ConsultaCuentaValores::Lado::Cliente;
        QString boton;
        QString selectCuenta;
        QString ordenCuenta;
        bool monedaPrimero = false;
        const char *importeLocal;
        QString nombre;
        bool rotulados = false;
        bool atajosFecha = false;
    };

    // Adds the two tabs to `pestanas`; `codigo` gives the code of the party shown, and the
    // dates are not checked while the focus goes to `salida`.
    PestanasCuentaValores(QWidget &ventana, QTabWidget &pestanas, const Forma &forma,
                          std::function<QString()> codigo, QWidget *salida);

    void ActualizoCuenta();
    void ActualizoValores();
    // The account popup's choice (0 Todos to 4 Saldo <> 0), then the tab refreshed.
    void ElijoFiltroCuenta(int item);
    // Another party: its vouchers and values are not shown under it, and with `sumas` the four
    // sums go back to zero.
    void Vacio(bool sumas);

    BrowseGrid *Cuenta() const { return m_cuenta; }
    BrowseGrid *Valores() const { return m_valores; }
    QPushButton *BotonCuenta() const { return m_botonCuenta; }
    QPushButton *BotonValores() const { return m_botonValores; }
    const EstadoGrilla &EstadoCuenta() const { return m_estadoCuenta; }
    ConsultaCuentaValores::FiltroValores &FiltroValores() { return m_filtroValores; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void MenuCuenta();
    void MenuValores();
    void MuestroSaldos(QLabel *local, QLabel *extranjero, const ConsultaCuentaValores::Saldos &s);
    bool FechasValidas(EditFecha *desde, EditFecha *hasta);
    void ReponoFecha(EditFecha *fecha);
    bool EsDesde(const EditFecha *fecha) const;

    QWidget &m_ventana;
    Forma m_forma;
    std::function<QString()> m_codigo;
    QWidget *m_salida;
    ConsultaCuentaValores::FiltroCuenta m_filtroCuenta;
    ConsultaCuentaValores::FiltroValores m_filtroValores;
    EstadoGrilla m_estadoCuenta;
    EstadoGrilla m_estadoValores;
    BrowseGrid *m_cuenta;
    BrowseGrid *m_valores;
    QPushButton *m_botonCuenta;
    QPushButton *m_botonValores;
    EditFecha *m_fechasCuenta[2];
    EditFecha *m_fechasValores[2];
    QLabel *LBLSaldoML;
    QLabel *LBLSaldoME;
    QLabel *LBLSaldoVML;
    QLabel *LBLSaldoVME;
};
