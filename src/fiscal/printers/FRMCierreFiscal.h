#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QListWidget;
class QPushButton;
class QTabWidget;
namespace Campos {
class Tabla;
}

// "Cierre Impresora Fiscal": the fiscal printer's own processes run by the user's "IF"
// rights, their results listed. The window has no record of its own: the kit's table lays out
// its fields and the work is CierreFiscal's.
class FRMCierreFiscal final : public QDialog
{
public:
    explicit FRMCierreFiscal(QWidget *padre = nullptr);
    ~FRMCierreFiscal() override;

private:
    void CargoProcesos();
    void CambioProceso();
    void Acepto();
    void DefinoClaveBaja();

    std::unique_ptr<Campos::Tabla> m_campos;
    QTabWidget *SSTab1 = nullptr;
    QListWidget *List1 = nullptr;
    QPushButton *CMDAceptar = nullptr;
    QPushButton *CMDCancelar = nullptr;
    QPushButton *CMDClaveBaja = nullptr; // the supervisor's alone
    QString m_bloqueos;
    QString m_usuario;
};
