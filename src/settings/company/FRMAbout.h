#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about box of the Help menu: the program's title, version and folder, the product's web
// page and support address as links, and the workstation's system-information program.
class FRMAbout final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMAbout(QWidget *padre = nullptr);

    // "Nº de Versión: " and the version, then the date and time of the program's file.
    static QString LineaVersion();
    // Starts the program that the workstation names for its system information (setting
    // "InformacionSistema" of "Varios": a program and its arguments, started without a shell);
    // with none, or one that does not start, says that it is not available.
    static void StartSysInfo();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QLabel *lblTitle;
    QLabel *lblVersion;
    QLabel *Label9;  // the web address
    QLabel *Label10; // the support address
    QPushButton *CMDSysInfo;
    QPushButton *CMDAceptar;
};
